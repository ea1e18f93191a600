#include "Tools/OpenProject/OpenProjectPaletteController.h"

#include "Core/Framework/AppRequests.h"
#include "Core/Panels/ToastController.h"
#include "Core/Text/Paths.h"
#include "Platform/Desktop.h"
#include "Tools/OpenProject/OpenProjectPaletteView.h"
#include "Tools/Shared/Projects/ProjectLauncher.h"
#include "Tools/Shared/WorkToasts.h"

namespace orv {
namespace {

void announce(const ProjectFolder& folder, const QStringList& remarks)
{
    ToastController::shared().show({.icon = "macwindow",
                                    .iconColor = Theme::green,
                                    .title = (QStringList{"Opened " + folder.name()} + remarks).join(" · "),
                                    .detail = abbreviatingHome(folder.path),
                                    .completes = true},
                                   4s);
}

void complain(const ProjectFolder& folder, const Error& error)
{
    WorkToasts::showFailure("Couldn’t open " + folder.name(), error, WorkToasts::FailureDetail::Paragraph);
}

/// The terminal opened, but the agent did not start in it.
void complainOfAgent(const ProjectFolder& folder, const QString& agent, const Error& error)
{
    WorkToasts::showFailure("Opened " + folder.name() + " · " + agent + " didn’t start", error,
                            WorkToasts::FailureDetail::Paragraph);
}

} // namespace

OpenProjectPaletteController::OpenProjectPaletteController(QString toolID, const OpenProjectSettings& settings,
                                                           const KavoHistoryStore& history)
    : m_toolID(std::move(toolID))
    , m_settings(settings)
    , m_history(history)
    , m_host({
          .title = "Open Project",
          .cardSize = {680, 440},
          .content = [this] { return content(); },
          .onKey = [this](const QKeyEvent& event) { return handle(event); },
      })
{
    const auto hasSelection = [this] { return m_model.folders.selected().has_value(); };
    m_folderKeys = {
        {Qt::Key_Return, Modifier::Any, [this] { open(*m_model.folders.selected()); }, hasSelection},
        {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
    };
    m_chooserKeys = {
        {Qt::Key_Return, Modifier::Any, [this] { openWith(*m_model.commandChoices.selected()); }},
        {Qt::Key_Escape, Modifier::Any, [this] { m_model.stopChoosingCommand(); }},
        {Qt::Key_Down, Modifier::Any, [this] { m_model.commandChoices.moveSelection(1); }},
        {Qt::Key_Up, Modifier::Any, [this] { m_model.commandChoices.moveSelection(-1); }},
    };
}

void OpenProjectPaletteController::toggle()
{
    m_host.toggle([this] { m_model.begin(m_settings.get(), m_history.sources()); });
}

View OpenProjectPaletteController::content()
{
    const OpenProjectActions actions{
        .onSelect = [this](const ProjectFolder& folder) { open(folder); },
        .onCommandChoice = [this](const CommandPreset& choice) { openWith(choice); },
        .onOpenSettings = [this] { openSettings(); },
    };
    return OpenProjectPaletteView(m_model, actions);
}

bool OpenProjectPaletteController::handle(const QKeyEvent& event)
{
    if (m_model.choosingFor())
        m_chooserKeys.handle(event);
    else if (!m_folderKeys.handle(event))
        m_model.folders.handleKey(event);
    return true;
}

void OpenProjectPaletteController::open(const ProjectFolder& folder)
{
    if (m_settings->askForCommand)
        m_model.beginChoosingCommand(folder, m_settings->command);
    else
        launch(folder, m_settings->command);
}

void OpenProjectPaletteController::openWith(const CommandPreset& choice)
{
    if (m_model.choosingFor())
        launch(*m_model.choosingFor(), choice.command);
}

Task<> OpenProjectPaletteController::launch(ProjectFolder folder, QString commandTemplate)
{
    m_host.hide();
    QStringList remarks;
    if (m_settings->copyResume && folder.resumeCommand) {
        Desktop::shared().clipboard->writeText(*folder.resumeCommand);
        remarks.append("resume command copied");
    }

    const std::optional<QString> agent = m_settings->effectiveAgentCommand();
    const LaunchOutcome outcome = co_await ProjectLauncher::open(folder.path, commandTemplate, agent);
    if (!outcome) {
        complain(folder, outcome.error());
        co_return;
    }
    if (outcome->agentStart) {
        const QString name = OpenProjectSettings::agentName(*agent);
        WorkToasts::showProgress("macwindow", "Starting " + name + " in " + folder.name() + "…", 30s);
        if (const Result<> started = co_await outcome->agentStart->result(); !started) {
            bool terminalFailed = false;
            if (outcome->failedLater.isResolved())
                terminalFailed = !(co_await outcome->failedLater.result());
            if (terminalFailed)
                complain(folder, started.error());
            else
                complainOfAgent(folder, name, started.error());
            co_return;
        }
        remarks.append(name + " starting");
    }
    announce(folder, remarks);

    // A terminal that is still starting is taken as opened, and may fail later, as one without a display does.
    if (const Result<> exit = co_await outcome->failedLater.result(); !exit)
        complain(folder, exit.error());
}

void OpenProjectPaletteController::openSettings()
{
    m_host.hide();
    Q_EMIT AppRequests::shared().toolSettingsWanted(m_toolID);
}

} // namespace orv
