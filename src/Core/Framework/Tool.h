#pragma once

#include "Core/Framework/Hotkey.h"

#include <QObject>

class QWidget;

namespace orv {

/// What the rest of the program knows of a tool.
struct ToolInfo {
    QString id; ///< Its key in stored files, so it never changes.
    QString name;
    QString icon; ///< A symbol name.
    std::optional<Hotkey> defaultHotkey;
    bool requiresNetwork = false;
};

/// One feature of Orv. A tool is made at start-up, so its constructor does little, and it lives for the whole run.
class Tool : public QObject {
public:
    explicit Tool(ToolInfo info);

    [[nodiscard]] const QString& id() const { return m_info.id; }
    [[nodiscard]] const QString& name() const { return m_info.name; }
    [[nodiscard]] const QString& icon() const { return m_info.icon; }
    [[nodiscard]] const std::optional<Hotkey>& defaultHotkey() const { return m_info.defaultHotkey; }
    [[nodiscard]] bool requiresNetwork() const { return m_info.requiresNetwork; }

    /// False for a tool that needs the network while the machine is offline.
    [[nodiscard]] bool isUsable() const;
    /// The current shortcut, for use in a sentence.
    [[nodiscard]] QString shortcutDisplay() const;

    /// The one way into a tool: records the use and activates it, or says why it cannot run.
    void summon();

    /// A new settings page, which the caller owns.
    virtual QWidget* makeSettingsView() = 0;
    /// Saves whatever still waits to be saved: Orv is about to quit.
    virtual void flush() {}

private:
    virtual void activate() = 0;

    ToolInfo m_info;
};

} // namespace orv
