#pragma once

#include "Tools/Shared/Projects/OpenProjectSettings.h"
#include "Tools/Shared/Projects/ProjectList.h"

namespace orv {

/// The recent projects and, once one is picked by a user who wants to be asked, the commands that could open it.
class OpenProjectPaletteModel : public Observable {
public:
    ProjectList folders;
    PaletteList<CommandPreset> commandChoices{{}};

    /// Starts over with the folder list, and scans for it.
    Task<> begin(const OpenProjectChoices& choices, const SessionSources& sources);

    /// The command that opens a project, and the agent that follows it.
    [[nodiscard]] const QString& commandLabel() const { return m_commandLabel; }

    /// The folder whose command is being chosen; nothing while the folder list shows.
    [[nodiscard]] const std::optional<ProjectFolder>& choosingFor() const { return m_choosingFor; }
    /// Offers the presets with the configured command selected, which comes first when it is none of them.
    void beginChoosingCommand(const ProjectFolder& folder, const QString& configuredCommand);
    void stopChoosingCommand();

private:
    QString m_commandLabel;
    std::optional<ProjectFolder> m_choosingFor;
};

} // namespace orv
