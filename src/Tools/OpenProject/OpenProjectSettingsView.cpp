#include "Tools/OpenProject/OpenProjectSettingsView.h"

#include "Core/Panels/SettingsPage.h"
#include "Tools/Shared/Projects/CommandTemplate.h"

namespace orv {
namespace {

using Choices = OpenProjectChoices;

Row CommandField(const QString& title, const Binding<QString>& command, const QString& menuTitle,
                 const QList<CommandPreset>& presets)
{
    MenuItems items;
    for (const CommandPreset& preset : presets)
        items.append({.title = preset.name, .action = std::bind_front(command.set, preset.command)});
    return Row{TextField(title, command).style(TextStyle::Callout).monospaced(),
               MenuButton(menuTitle, items).width(110)};
}

QString yoloCaption(const Choices& choices)
{
    if (!choices.agentYolo)
        return "YOLO runs the agent with its skip-permissions flag — it can edit files and run commands without "
               "asking.";
    if (const std::optional<QString> flag = OpenProjectSettings::yoloFlag(choices.agentCommand)) {
        return "Appends `" + *flag
            + "` — the agent will edit files and run commands without asking. Use in projects you trust.";
    }
    return "No known YOLO flag for this agent — add its skip-permissions flag to the command yourself.";
}

Section OpenWithSection(OpenProjectSettings& settings)
{
    return Section{
        CommandField("Command", binding(settings, &Choices::command), "Presets", OpenProjectSettings::presets()),
        Note("`%path` is replaced with the project folder, quoted for the shell: `%path/\u2060README.md` and "
             "`\"%path/\u2060README.md\"` both work. Runs in your login shell, so `code`, `cursor`, `wezterm`, "
             "`xdg-\u2060open` all work.")
            .inlineCode(),
    }
        .header("Open with");
}

Section AutoRunAgentSection(OpenProjectSettings& settings)
{
    const auto isTerminal = [&settings] { return scriptedTemplate(settings->command).has_value(); };
    const auto runsAgent = [&settings, isTerminal] { return isTerminal() && settings->autoRunAgent; };
    const Text onlyInTerminals("Only available when opening a terminal — pick Terminal, GNOME Terminal, Konsole, "
                               "Ghostty, WezTerm, or kitty under “Open with” above.");
    return Section{
        Toggle("Start a coding agent in the opened terminal", binding(settings, &Choices::autoRunAgent))
            .visible(isTerminal),
        Note("The terminal opens in the project folder with `claude`, `codex`, or your own agent already running.")
            .inlineCode()
            .visible([=] { return isTerminal() && !runsAgent(); }),
        CommandField("Agent command", binding(settings, &Choices::agentCommand), "Agents",
                     OpenProjectSettings::agentPresets())
            .visible(runsAgent),
        Toggle("YOLO — skip all permission prompts", binding(settings, &Choices::agentYolo)).visible(runsAgent),
        Note([&settings] {
            return yoloCaption(settings.get());
        }).color([&settings] {
              return settings->agentYolo ? Theme::white() : Theme::tertiary;
          }).visible(runsAgent),
        Row{Symbol("terminal"), onlyInTerminals.wrapping().lineSpacing(2)}
            .style(TextStyle::Caption)
            .secondary()
            .visible(std::not_fn(isTerminal)),
    }
        .header("Auto-run agent");
}

} // namespace

View OpenProjectSettingsView(OpenProjectSettings& settings)
{
    const Form form{
        OpenWithSection(settings),
        AutoRunAgentSection(settings),
        Section{
            Toggle("Ask which command to use each time", binding(settings, &Choices::askForCommand)),
            Note("After picking a project, the palette shows the command presets to choose from — ↑↓ to navigate, "
                 "↩ to open, esc to go back."),
        },
        Section{
            Toggle("Copy the last session's resume command to the clipboard", binding(settings, &Choices::copyResume)),
            Note("Handy when opening a terminal: paste to jump back into your last Claude Code / Codex session there."),
        },
    };
    return SettingsPage("Open Project",
                        "Press the shortcut to pick from every project you've run Claude Code or Codex in, and open it "
                        "with the command below.",
                        form.observing(settings));
}

} // namespace orv
