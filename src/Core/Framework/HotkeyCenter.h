#pragma once

#include "Base/Result.h"
#include "Core/Framework/ToolRegistry.h"

#include <QSet>

namespace orv {

/// The one owner of the global shortcuts: the tools' bindings, which it stores, and the application's fixed ones.
class HotkeyCenter : public Observable {
    Q_OBJECT
public:
    /// One of the application's own shortcuts. It is never stored or rebound; it rests while a shortcut is recorded.
    struct Action {
        QString id;
        QString description;
        Hotkey hotkey;
        std::function<void()> run;
    };

    HotkeyCenter(SettingsStore& store, ToolRegistry& registry, GlobalShortcuts& shortcuts);
    static HotkeyCenter& shared();

    /// Gives the registry's tools their defaults where nothing is stored, and registers the enabled ones.
    void bootstrap();
    void registerAction(const Action& action);

    /// By tool id, disabled tools included.
    [[nodiscard]] const QMap<QString, Hotkey>& bindings() const { return m_store->hotkeys; }
    [[nodiscard]] std::optional<Hotkey> binding(const QString& toolID) const;
    /// The binding's display text; empty without one.
    [[nodiscard]] QString display(const QString& toolID) const;
    /// Whether the desktop turned down the last attempt to register this shortcut.
    [[nodiscard]] bool isRefused(const QString& id) const { return m_refused.contains(id); }
    [[nodiscard]] std::optional<QString> conflictingToolID(const Hotkey& hotkey, const QString& excluding) const;
    /// The application's own shortcut that has the tool's combination. It wins: the tool's binding is kept but never
    /// claimed, since the press could not reach the tool.
    [[nodiscard]] const Action* actionHolding(const QString& toolID) const;

    void setHotkey(const std::optional<Hotkey>& hotkey, const QString& toolID);

    /// While paused, every combination, the tools' and the application's, arrives as an ordinary key press.
    void pauseAll();
    void resumeAll();

    /// Does what the shortcut of that action or tool does. It fails for an unknown id, for a disabled tool, and for
    /// anything while the shortcuts are paused.
    Result<> handlePress(const QString& id);

Q_SIGNALS:
    void toolPressed(orv::Tool* tool);

private:
    void updateRegistration(const QString& toolID);
    void claim(const QString& id, const QString& description, const Hotkey& hotkey);
    void noteRefusal(const QString& id);

    SettingsStore& m_store;
    ToolRegistry& m_registry;
    GlobalShortcuts& m_shortcuts;
    QMap<QString, Action> m_actions;
    QMap<QString, Hotkey> m_claimed;
    QSet<QString> m_refused;
    bool m_isPaused = false;
};

} // namespace orv
