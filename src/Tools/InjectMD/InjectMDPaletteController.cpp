#include "Tools/InjectMD/InjectMDPaletteController.h"

#include "Tools/InjectMD/InjectMDPaletteView.h"
#include "Tools/InjectMD/Injection.h"

namespace orv {

InjectMDPaletteController::InjectMDPaletteController(const InjectMDSettings& settings, const KavoHistoryStore& history)
    : m_history(history)
    , m_model(settings)
    , m_host({
          .title = "Inject MD",
          .cardSize = {680, 440},
          .content = [this] { return content(); },
          .onKey = [this](const QKeyEvent& event) { return handle(event); },
      })
{
    m_chooserKeys = {
        {Qt::Key_Return, Modifier::Any, [this] { m_model.choose(*m_model.documentChoices.selected()); }},
        {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
        {Qt::Key_Down, Modifier::Any, [this] { m_model.documentChoices.moveSelection(1); }},
        {Qt::Key_Up, Modifier::Any, [this] { m_model.documentChoices.moveSelection(-1); }},
    };
    const auto hasSeveralDocuments = [this] { return m_model.hasSeveralDocuments(); };
    m_folderKeys = {
        {Qt::Key_Return, Modifier::Any, [this] { injectInto(m_model.folders.selected()); }},
        {Qt::Key_Escape, Modifier::Any, [this] { m_model.beginChoosingDocument(); }, hasSeveralDocuments},
        {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
    };
}

void InjectMDPaletteController::toggle()
{
    m_host.toggle([this] { m_model.begin(m_history.sources()); });
}

View InjectMDPaletteController::content()
{
    const InjectMDActions actions{
        .onDocumentChoice = [this](const MDDocument& document) { m_model.choose(document); },
        .onSelect = [this](const ProjectFolder& folder) { injectInto(folder); },
        .onChooseFolder = [this] { injectInto(std::nullopt); },
    };
    return InjectMDPaletteView(m_model, actions);
}

bool InjectMDPaletteController::handle(const QKeyEvent& event)
{
    if (m_model.isChoosingDocument())
        m_chooserKeys.handle(event);
    else if (!m_folderKeys.handle(event))
        m_model.folders.handleKey(event);
    return true;
}

void InjectMDPaletteController::injectInto(const std::optional<ProjectFolder>& folder)
{
    m_host.hide();
    if (folder)
        inject(m_model.chosenDocument(), folder->path);
    else
        chooseFolderAndInject(m_model.chosenDocument());
}

} // namespace orv
