#include "App/Keyboard/KeyboardShortcuts.h"

namespace orv::KeyboardShortcuts {
namespace {

QString blurbOf(const QString& toolID)
{
    static const QHash<QString, QString> blurbs{
        {"frequent-clis", "Type a saved command into whatever's focused."},
        {"uplink", "Turn a copied image into a shareable link."},
        {"promptify", "Reverse-engineer an image into a prompt."},
        {"quick-question", "Ask a quick question — attach images too."},
        {"bulk-upload", "Drop files; one link lands on your clipboard."},
        {"ai-text-transform", "Rewrite the selected text in place."},
        {"kavo-history", "Reopen a recent Claude Code or Codex chat."},
        {"inject-md", "Drop AGENTS.md and friends into a project."},
        {"open-project", "Reopen a project in your terminal or editor."},
        {"image-ask", "Snip the screen and ask about it."},
        {"generate-image", "Describe an image and get a hosted URL."},
        {"suggest-tool", "Pitch the next tool, with screen snips."},
    };
    return blurbs.value(toolID);
}

KeyboardEntry system(const QString& id, const char* name, const char* icon, const char* key, const char* blurb)
{
    return {.id = id, .name = name, .icon = icon, .hotkey = Hotkey::controlAlt(key), .isSystem = true, .blurb = blurb};
}

} // namespace

QList<KeyboardEntry> entries(const ToolRegistry& registry, const QMap<QString, Hotkey>& bindings)
{
    QList<KeyboardEntry> all;
    for (const Tool* tool : registry.enabledItems()) {
        if (bindings.contains(tool->id())) {
            all.append({.id = tool->id(),
                        .name = tool->name(),
                        .icon = tool->icon(),
                        .hotkey = bindings[tool->id()],
                        .requiresNetwork = tool->requiresNetwork(),
                        .blurb = blurbOf(tool->id())});
        }
    }
    const char* settingsBlurb = "Open the Tools window to rebind or toggle.";
    all << system(launcherID, "Tool Launcher", "square.grid.2x2.fill", "Space",
                  "See every tool in one searchable grid.")
        << system(settingsID, "Tools Settings", "gearshape", "T", settingsBlurb)
        << system(settingsAltID, "Tools Settings", "gearshape", ",", settingsBlurb)
        << system(keyboardID, "Keyboard Shortcuts", "keyboard", "H", "This window — every shortcut at a glance.");
    return all;
}

QHash<quint32, KeyboardEntry> byKeyCode(const QList<KeyboardEntry>& entries)
{
    QHash<quint32, KeyboardEntry> lit;
    for (const KeyboardEntry& entry : entries) {
        if (entry.hotkey.carbonModifiers == (Hotkey::control | Hotkey::alt))
            lit.insert(entry.hotkey.keyCode, entry);
    }
    return lit;
}

} // namespace orv::KeyboardShortcuts
