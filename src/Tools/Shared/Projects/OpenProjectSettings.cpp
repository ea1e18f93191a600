#include "Tools/Shared/Projects/OpenProjectSettings.h"

#include "Base/AppPaths.h"
#include "Core/Text/Paths.h"
#include "Core/Text/Strings.h"

namespace orv {

OpenProjectChoices::OpenProjectChoices()
    : command(OpenProjectSettings::presets().first().command)
{
}

void OpenProjectChoices::fields(JsonFields& json)
{
    json.required("command", command);
    json.required("copyResume", copyResume);
    json.optional("askForCommand", askForCommand);
    json.optional("autoRunAgent", autoRunAgent);
    json.optional("agentCommand", agentCommand);
    json.optional("agentYolo", agentYolo);
}

std::optional<QString> OpenProjectChoices::effectiveAgentCommand() const
{
    const QString agent = trimmedOfBlanks(agentCommand);
    if (!autoRunAgent || agent.isEmpty())
        return std::nullopt;
    const std::optional<QString> flag = OpenProjectSettings::yoloFlag(agent);
    return agentYolo && flag && !agent.contains(*flag) ? agent + ' ' + *flag : agent;
}

OpenProjectSettings::OpenProjectSettings(const QString& path)
    : Stored(path, "OpenProjectSettings")
{
}

OpenProjectSettings& OpenProjectSettings::shared()
{
    static auto* settings = new OpenProjectSettings(AppPaths::data("open-project.json"));
    return *settings;
}

const QList<CommandPreset>& OpenProjectSettings::presets()
{
    static const QList<CommandPreset> table{
        {"Terminal", "cd %path && x-terminal-emulator", "x-terminal-emulator -e %script"},
        {"GNOME Terminal", "gnome-terminal --working-directory=%path", "gnome-terminal -- %script"},
        {"Konsole", "konsole --workdir %path", "konsole -e %script"},
        {"Ghostty", "ghostty --working-directory=%path", "ghostty -e %script"},
        {"WezTerm", "wezterm start --cwd %path", "wezterm start --cwd %path -- %script"},
        {"kitty", "kitty --directory %path", "kitty --directory %path %script"},
        {"VS Code", "code %path"},
        {"Cursor", "cursor %path"},
        {"Windsurf", "windsurf %path"},
        {"Files", "xdg-open %path"},
    };
    return table;
}

const QList<CommandPreset>& OpenProjectSettings::agentPresets()
{
    static const QList<CommandPreset> table{
        {"Claude Code", "claude"}, {"Claude Code — resume last", "claude --continue"},
        {"Codex", "codex"},        {"Gemini CLI", "gemini"},
        {"OpenCode", "opencode"},
    };
    return table;
}

QString OpenProjectSettings::agentName(const QString& agentCommand)
{
    return lastPathComponent(trimmedOfBlanks(agentCommand).section(' ', 0, 0));
}

std::optional<QString> OpenProjectSettings::yoloFlag(const QString& agentCommand)
{
    const QString name = agentName(agentCommand);
    if (name == "claude")
        return "--dangerously-skip-permissions";
    if (name == "codex" || name == "gemini")
        return "--yolo";
    return std::nullopt;
}

} // namespace orv
