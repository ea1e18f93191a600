#include "Tools/QuickQuestion/QuickQuestionPanelController.h"

#include "Core/Panels/RegionSelectionController.h"
#include "Core/Panels/ScreenRecording.h"
#include "Platform/Desktop.h"
#include "Tools/QuickQuestion/QuickQuestionView.h"
#include "Tools/Shared/Conversation/ConversationViews.h"
#include "Tools/Shared/ImageData.h"
#include "UI/Windows/FileChooser.h"

#include <QScopedValueRollback>

namespace orv {

QuickQuestionPanelController::QuickQuestionPanelController()
    : m_model(Service::shared(), *Desktop::shared().clipboard)
    , m_panel(m_model, "Ask AI", {580, 400}, [this] { return content(); })
{
    m_panel.addKey({Qt::Key_S, Modifier::Command, [this] { addSnip(); }});
    m_panel.addKey({Qt::Key_V, Modifier::Command, [this] { paste(); }, [this] { return m_model.canAttach(); }});
}

void QuickQuestionPanelController::toggle()
{
    // Closing would end the conversation that the user is fetching an image for.
    if (m_isFetchingImage || (m_panel.isOpen() && RegionSelectionController::shared().isSelectingOrJustEnded()))
        return;
    m_panel.isOpen() ? m_panel.hide() : m_panel.show();
}

View QuickQuestionPanelController::content()
{
    const TextField field = QuestionField(m_model, "Ask AI anything…");
    m_field = field.element();
    return QuickQuestionView(m_model, field,
                             {.addSnip = [this] { addSnip(); }, .attachFile = [this] { attachFile(); }});
}

Task<> QuickQuestionPanelController::addSnip()
{
    if (m_isFetchingImage || !m_model.canAttach() || !ScreenRecording::checkOrRequest())
        co_return;
    const QScopedValueRollback fetching(m_isFetchingImage, true);
    const PanelHost::Hold away = m_panel.stepAside();

    const Result<QByteArray> png =
        co_await RegionSelectionController::shared().begin("Snip for Ask AI", "questionmark.bubble");
    if (png)
        m_model.attach(*png);
    m_field->setFocus();
}

Task<> QuickQuestionPanelController::attachFile()
{
    if (m_isFetchingImage || !m_model.canAttach())
        co_return;
    const QScopedValueRollback fetching(m_isFetchingImage, true);
    const PanelHost::Hold staying = m_panel.stayUp();

    const FileChooser chooser{.kind = FileChooser::Kind::Files,
                              .title = "Choose image(s) to attach to your question",
                              .prompt = "Attach",
                              .filter = imageFileFilter()};
    const QStringList paths = co_await choosePaths(chooser, &m_panel.panel());
    if (m_panel.isOpen())
        m_model.attachFiles(paths);
    m_field->setFocus();
}

void QuickQuestionPanelController::paste()
{
    // Whether the clipboard holds an image is known only later, when the key can no longer be passed on.
    m_model.paste([this](const QString& text) { m_field->insert(text); });
}

} // namespace orv
