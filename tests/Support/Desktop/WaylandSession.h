#pragma once

#include "Platform/Wayland/Compositor.h"
#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// A real Wayland desktop without a screen, with its portals. `desktop()` sees and drives only what is on Xwayland, as
/// Orv's windows are; what has to pass through the compositor is here.
class WaylandSession {
public:
    static constexpr QSize screenSize{1280, 800};
    static constexpr QColor terminalColour{18, 52, 86};
    static constexpr QColor hoveredColour{0, 255, 0};

    static std::unique_ptr<WaylandSession> startSway();
    /// With swaybar at the top, whose tray is on the right.
    static std::unique_ptr<WaylandSession> startSwayWithBar();
    /// With waybar at the top instead, whose only module is the tray, on the right. A menu's row under the pointer
    /// turns `hoveredColour`.
    static std::unique_ptr<WaylandSession> startSwayWithWaybar();
    /// `prepare` does what the user has set up in the home before KWin starts, such as choosing a virtual keyboard.
    static std::unique_ptr<WaylandSession> startKWin(const std::function<void(VirtualDesktop&)>& prepare = {});
    static std::unique_ptr<WaylandSession> startGnomeShell();
    /// With the user's input sources, as in "[('ibus', 'libpinyin'), ('xkb', 'us')]", the first of them on: the shell
    /// then runs IBus, and gives it the engine of each source that it switches to.
    static std::unique_ptr<WaylandSession> startGnomeShellWithIBus(const QString& inputSources);

    virtual ~WaylandSession() = default;

    [[nodiscard]] VirtualDesktop& desktop() { return *m_desktop; }

    /// Does what the user does to make Ctrl+Alt and the key of that X name reach Orv. Call it once Orv runs.
    virtual void bindHotKey(const QString& key, const QString& id) = 0;
    /// Like `VirtualDesktop::press`, on the compositor's own keyboard.
    void press(const QString& combinations);
    /// Moves the compositor's own pointer to that point of the screen.
    virtual void pointAt(const QPoint& at);
    /// Presses or releases a button of that pointer where it is; `button` is the kernel's code.
    virtual void setButton(quint32 button, bool isDown);
    /// Clicks with that pointer where it is.
    void clickButton(quint32 button);
    /// Drags with that pointer's left button over one of Orv's windows, gliding as a hand does: the compositor sends
    /// the motion and the button to the window under it, as it would for a person. Presses and lets go only once
    /// Xwayland has seen the pointer arrive, since a new pointer's first moves may reach no one.
    void dragOverXwayland(QPoint from, QPoint to);
    /// Starts the desktop's own panel with its tray, as a session of the desktop has it, and waits until the tray has
    /// registered with the session's status notifier watcher.
    virtual void startPanel();
    /// The whole screen as the compositor shows it, its own panels and menus too; null where it takes no pictures.
    [[nodiscard]] virtual QImage screen();
    /// Gives that keyboard another XKB layout, such as "de", and sets its Caps Lock.
    virtual void useLayout(const QString& layout, bool isCapsLocked);
    /// Call it before anything takes a screenshot.
    virtual void reserveScreenshots() {}
    /// Why the desktop can take no screenshots at all here, where it can take none.
    [[nodiscard]] virtual std::optional<QString> cannotTakeScreenshots() { return std::nullopt; }
    /// On a desktop that asks, waits for its dialog and agrees.
    void allowKeyboard();
    /// Agrees if the desktop's dialog is up, and says whether it was.
    virtual bool allowKeyboardIfAsked() { return false; }
    /// Whether the desktop's portal can remember the user's consent for the keyboard, for which Orv then asks at
    /// start.
    [[nodiscard]] bool remembersKeyboardConsent();
    /// Whether the compositor tells other programs which window has the focus.
    [[nodiscard]] virtual bool tellsTheFocus() const { return false; }
    /// Whether `allowKeyboard` has anything to wait for.
    [[nodiscard]] virtual bool asksForKeyboard() const { return false; }
    /// Agrees if the desktop's dialog is up, and says whether it was.
    virtual bool allowScreenshots() { return false; }
    /// Waits until the compositor gives Xwayland, and so Orv's panel that has just shown, the keyboard: a desktop that
    /// drops a key pressed while it moves the keyboard there says so here.
    virtual void waitForKeyboardOnXwayland() {}
    /// The colour that the screen shows for `terminalColour`: a desktop that manages colours may render it otherwise.
    [[nodiscard]] virtual QColor shownTerminalColour() { return terminalColour; }
    /// The pictures that the desktop's screenshot portal has saved and that are still there.
    [[nodiscard]] virtual QStringList savedScreenshots();

    /// Starts a native terminal, which fills the screen with `terminalColour`, and waits until it has the keyboard.
    /// `program` is what goes before the command that it is to run, where it is not the desktop's usual one.
    void openTerminal(const QStringList& program = {});
    /// Starts a native text editor of another toolkit on a file, with the cursor at its start, and waits until it
    /// has the keyboard.
    void openEditor(const QByteArray& text);
    /// Saves, and waits until the file is exactly `text`.
    [[nodiscard]] testing::AssertionResult editorHolds(const QByteArray& text,
                                                       std::chrono::milliseconds patience = orv::patience);
    /// Waits until the editor has fetched one paste more than before, and no key is down in it any longer. A paste's
    /// Shift+Insert keeps Shift down until the text is fetched, and a key of the test's own must not come among those:
    /// with the Ctrl of the Ctrl+S that saves, GTK took the Space and BackSpace before a paste for Ctrl+Space and
    /// Ctrl+BackSpace, which deleted a word.
    void waitForPaste();

    /// What has been typed into the terminal.
    [[nodiscard]] QString received();
    [[nodiscard]] testing::AssertionResult receives(const QString& text);

    /// The clipboard of a native program.
    void setClipboard(const QByteArray& bytes, const QString& type);
    [[nodiscard]] testing::AssertionResult clipboardHolds(const QByteArray& bytes, const QString& type);

protected:
    /// `code` is the kernel's.
    virtual void setKey(quint32 code, bool isDown) = 0;
    [[nodiscard]] std::unique_ptr<wayland::Compositor> connectToCompositor();
    /// What goes before the command that the terminal is to run.
    [[nodiscard]] virtual QStringList terminalCommand() const { return {"foot", "--maximized"}; }
    /// Makes the desktop, on which `startCompositor` runs with XDG_CURRENT_DESKTOP set to `name`.
    void start(const QString& name, const std::function<void(VirtualDesktop&)>& startCompositor);
    /// A command for the compositor to run, and the wait for the display names that it thereby tells. The wait gives
    /// false when the compositor has no X display to tell, and may then be made again after the next start.
    static QString displayReporter(VirtualDesktop& desktop);
    [[nodiscard]] static bool adoptReportedDisplays(VirtualDesktop& desktop);
    /// Starts the portal with only these back ends, such as "wlr".
    void startPortals(const QStringList& backEnds);
    [[nodiscard]] static QString pressCommand(const QString& id);
    /// Waits until a tray has told the session's status notifier watcher that it shows the items.
    void waitForTrayHost();
    /// Whether a tray has told that, as it is now.
    [[nodiscard]] bool isTrayHostRegistered();

private:
    /// Starts a native program and waits until the compositor gives it the keyboard.
    Process& startFocused(const QStringList& command, const std::function<bool()>& isReady);

    std::optional<VirtualDesktop> m_desktop;
    QString m_editedFile;
    Process* m_editor = nullptr;
    qsizetype m_pastes = 0; ///< Those that the editor had fetched at the last `waitForPaste`.
};

} // namespace orv
