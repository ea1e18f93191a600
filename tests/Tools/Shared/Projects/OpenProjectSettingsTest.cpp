#include "Tools/Shared/Projects/OpenProjectSettings.h"

#include "Support/Testing.h"

namespace orv {
namespace {

TEST(OpenProjectSettings, NeedOnlyTheTwoOldestKeys)
{
    const QString path = QDir::home().filePath("open-project.json");
    writeFile(path, R"({"command":"code %path","copyResume":true,"agentCommand":null})");
    EXPECT_EQ(OpenProjectSettings(path)->command, "code %path");
    EXPECT_EQ(OpenProjectSettings(path)->agentCommand, "claude");

    writeFile(path, R"({"command":"code %path","copyResume":false,"agentCommand":""})");
    EXPECT_EQ(OpenProjectSettings(path)->agentCommand, "");

    // A file with a key missing or of the wrong type counts as unreadable, as a whole.
    for (const char* file :
         {R"({"command":"code %path"})", R"({"command":"code %path","copyResume":true,"askForCommand":"yes"})"}) {
        writeFile(path, file);
        EXPECT_EQ(OpenProjectSettings(path)->command, "cd %path && x-terminal-emulator") << file;
        EXPECT_FALSE(OpenProjectSettings(path)->copyResume) << file;
    }
}

TEST(OpenProjectSettings, AddTheYoloFlagOnceAndOnlyForKnownAgents)
{
    OpenProjectChoices choices;
    EXPECT_EQ(choices.effectiveAgentCommand(), std::nullopt);
    choices.autoRunAgent = true;
    EXPECT_EQ(choices.effectiveAgentCommand(), "claude");

    choices.agentYolo = true;
    const std::pair<QString, std::optional<QString>> cases[] = {
        {" claude\t", "claude --dangerously-skip-permissions"},
        {"/opt/bin/codex -m big", "/opt/bin/codex -m big --yolo"},
        {"gemini --yolo", "gemini --yolo"},
        {"npx claude", "npx claude"},
        {"  ", std::nullopt},
    };
    for (const auto& [typed, effective] : cases) {
        choices.agentCommand = typed;
        EXPECT_EQ(choices.effectiveAgentCommand(), effective);
    }
}

} // namespace
} // namespace orv
