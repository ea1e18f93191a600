#include "Screenshots/Scene.h"

namespace orv {
namespace {

QByteArray sampleCommands()
{
    const std::tuple<const char*, const char*, bool> samples[] = {
        {"Claude — skip permissions", "claude --dangerously-skip-permissions", false},
        {"Codex — YOLO", "codex --yolo", false},
        {"Continue the last conversation", "claude --continue", true},
        {"Gemini", "gemini", true},
        {"Local model", "ollama run qwen3-coder", true},
        {"Recent history", "git log --graph --date=short --pretty='%h %ad %s' --since='2 weeks ago' --all --decorate",
         true},
        {"Serve this folder", "python3 -m http.server 8000", false},
    };
    QJsonArray commands;
    for (const auto& [title, command, pressReturn] : samples) {
        commands.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                    {"title", title},
                                    {"command", command},
                                    {"pressReturn", pressReturn}});
    }
    return QJsonDocument(commands).toJson();
}

TEST_F(Scene, FrequentCLIs)
{
    app.seed("FrequentCLIs/commands.json", sampleCommands());
    app.start();

    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    capture("frequent-clis");
    desktop.type("zz");
    app.find("No matching commands");
    capture("frequent-clis-no-match");
    desktop.press("BackSpace BackSpace Down");
    app.click("Gemini", MouseButton::Right);
    capture("frequent-clis-row-menu");

    desktop.press("Down Return");
    desktop.waitForWindow("Orv");
    capture("frequent-clis-editor");
    app.click("Choose an icon");
    capture("frequent-clis-icon-picker");
}

} // namespace
} // namespace orv
