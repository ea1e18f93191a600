#pragma once

#include "Core/Storage/JsonFile.h"

namespace orv {

/// A command that a menu offers by name.
struct CommandPreset {
    QString name;
    QString command;
    std::optional<QString> agentTemplate; ///< For a terminal: the form of the command that runs `%script`.
};

struct OpenProjectChoices {
    OpenProjectChoices();

    QString command; ///< A template for `ProjectLauncher`.
    bool copyResume = false;
    bool askForCommand = false;
    bool autoRunAgent = false;
    QString agentCommand = "claude";
    bool agentYolo = false;

    void fields(JsonFields& json);

    /// The command line of the agent to start in an opened terminal, if one is to be started.
    [[nodiscard]] std::optional<QString> effectiveAgentCommand() const;
};

/// How a project is opened, kept in `open-project.json`.
class OpenProjectSettings : public Stored<OpenProjectChoices> {
public:
    explicit OpenProjectSettings(const QString& path);
    static OpenProjectSettings& shared();

    /// The first is the default.
    static const QList<CommandPreset>& presets();
    static const QList<CommandPreset>& agentPresets();

    /// The program that a command line starts, without its folder.
    static QString agentName(const QString& agentCommand);
    /// The flag with which that program skips its permission prompts, where one is known.
    static std::optional<QString> yoloFlag(const QString& agentCommand);
};

} // namespace orv
