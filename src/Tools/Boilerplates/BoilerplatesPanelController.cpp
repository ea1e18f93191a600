#include "Tools/Boilerplates/BoilerplatesPanelController.h"

#include "Core/Text/Paths.h"
#include "Platform/Desktop.h"
#include "Tools/Boilerplates/BoilerplatesView.h"
#include "Tools/Shared/Projects/OpenProjectSettings.h"
#include "Tools/Shared/Projects/ProjectLauncher.h"
#include "Tools/Shared/WorkToasts.h"

namespace orv {
namespace {

QSize cardSizeOf(BoilerplatesModel::Stage stage)
{
    constexpr std::array stageHeights{520, 300, 400};
    return {680, stageHeights.at(qToUnderlying(stage))};
}

} // namespace

BoilerplatesPanelController::BoilerplatesPanelController(BoilerplateStore& store, BoilerplatesSettings& settings)
    : m_store(store)
    , m_model(store, settings)
    , m_host({
          .title = "Boilerplates",
          .content = [this] { return BoilerplatesView(*this); },
          .onKey = [this](const QKeyEvent& event) { return handle(event); },
      })
{
    PaletteList<Boilerplate>& templates = m_model.templates();
    const auto move = [&templates](int step) { return [&templates, step] { templates.moveSelection(step); }; };
    const auto chooseSelected = [this, &templates] {
        if (const std::optional<Boilerplate> selected = templates.selected())
            choose(*selected);
    };
    m_keys[Stage::Choosing] = {
        {Qt::Key_Return, Modifier::Any, chooseSelected},
        {Qt::Key_Escape, Modifier::Any, [this] { close(); }},
        {Qt::Key_Left, Modifier::Any, move(-1)},
        {Qt::Key_Right, Modifier::Any, move(1)},
        {Qt::Key_Up, Modifier::Any, move(-BoilerplatesModel::columns)},
        {Qt::Key_Down, Modifier::Any, move(BoilerplatesModel::columns)},
    };
    m_keys[Stage::Naming] = {
        {Qt::Key_Return, Modifier::Any, [this] { createProject(); }},
        {Qt::Key_Escape, Modifier::Any, [this] { backToTemplates(); }},
    };
    m_keys[Stage::Done] = {
        {Qt::Key_F, Modifier::Command, [this] { revealCreated(); }},
        {Qt::Key_Return, Modifier::Any, [this] { openInEditor(); }},
        {Qt::Key_Escape, Modifier::Any, [this] { close(); }},
    };
}

void BoilerplatesPanelController::toggle()
{
    m_host.isOpen() ? m_host.hide() : show();
}

void BoilerplatesPanelController::show()
{
    m_store.reload();
    m_model.begin();
    fitStage();
    m_host.show();
}

bool BoilerplatesPanelController::handle(const QKeyEvent& event)
{
    const Stage stage = m_model.stage();
    return m_keys[stage].handle(event) || (stage == Stage::Choosing && m_model.templates().handleKey(event));
}

void BoilerplatesPanelController::fitStage()
{
    m_host.animateCardSize(cardSizeOf(m_model.stage()));
}

void BoilerplatesPanelController::choose(const Boilerplate& boilerplate)
{
    m_model.choose(boilerplate);
    fitStage();
}

void BoilerplatesPanelController::backToTemplates()
{
    m_model.backToTemplates();
    fitStage();
    m_host.panel().positionOnActiveScreen();
}

Task<> BoilerplatesPanelController::createProject()
{
    const QString templateName = m_model.chosen().value_or(Boilerplate{}).name;
    const Result<QString> project = co_await m_model.createProject();
    fitStage();
    if (project)
        WorkToasts::announceCreated(lastPathComponent(*project) + " created from " + templateName, *project);
    // The user may have left the card while a large template was copied.
    else if (const bool isOnCard = m_host.isOpen() && m_model.nameError();
             !isOnCard && !project.error().isCancellation())
        WorkToasts::showFailure("Couldn't create the project", project.error());
}

void BoilerplatesPanelController::revealCreated()
{
    if (const std::optional<QString>& project = m_model.createdPath())
        Desktop::shared().workspace->reveal(*project);
}

Task<> BoilerplatesPanelController::openInEditor()
{
    const std::optional<QString> project = m_model.createdPath();
    if (!project)
        co_return;
    m_host.hide();
    const LaunchOutcome outcome = co_await ProjectLauncher::open(*project, OpenProjectSettings::shared()->command);
    if (!outcome) {
        WorkToasts::showFailure("Couldn't open the project", outcome.error());
        co_return;
    }
    if (const Result<> exit = co_await outcome->failedLater.result(); !exit)
        WorkToasts::showFailure("Couldn't open the project", exit.error());
}

} // namespace orv
