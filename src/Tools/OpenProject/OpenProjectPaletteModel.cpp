#include "Tools/OpenProject/OpenProjectPaletteModel.h"

namespace orv {

Task<> OpenProjectPaletteModel::begin(const OpenProjectChoices& choices, const SessionSources& sources)
{
    const std::optional<QString> agent = choices.effectiveAgentCommand();
    m_commandLabel = agent ? choices.command + "  →  " + *agent : choices.command;
    stopChoosingCommand();
    return folders.scan(sources);
}

void OpenProjectPaletteModel::beginChoosingCommand(const ProjectFolder& folder, const QString& configuredCommand)
{
    QList<CommandPreset> choices = OpenProjectSettings::presets();
    auto configured = std::ranges::find(choices, configuredCommand, &CommandPreset::command);
    if (configured == choices.end())
        configured = choices.insert(0, {"Your command", configuredCommand});
    const auto index = static_cast<int>(configured - choices.begin());

    commandChoices.reset(choices);
    commandChoices.select(index);
    m_choosingFor = folder;
    Q_EMIT changed();
}

void OpenProjectPaletteModel::stopChoosingCommand()
{
    m_choosingFor.reset();
    Q_EMIT changed();
}

} // namespace orv
