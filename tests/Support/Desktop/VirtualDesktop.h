#pragma once

#include "Support/Desktop/Process.h"
#include "Support/Desktop/Waiting.h"
#include "Support/Desktop/XDisplay.h"

#include <QDBusConnection>

#include <list>

namespace orv {

class VirtualDesktop;

struct DesktopOptions {
    QSize size{1440, 900}; ///< In points: the screen has `scale` times as many pixels each way.
    double scale = 1;
    QStringList windowManager{"openbox"}; ///< Its command line; empty for none.
    int depth = 24; ///< Or 15, at which Orv cannot capture the screen.
    bool hasXTest = true; ///< Without it the test has no keyboard or pointer either.
    /// Starts a Wayland compositor in place of the X server and window manager, and puts its DISPLAY in the
    /// environment.
    std::function<void(VirtualDesktop&)> startWayland;
};

enum class MouseButton { Left = 1, Middle = 2, Right = 3 };

/// A desktop of the test's own: X server, window manager, session bus and home folder. Positions are screen pixels.
///
/// An action that cannot be done ends the test. A question waits for its answer and goes in an EXPECT_TRUE.
class VirtualDesktop {
public:
    explicit VirtualDesktop(const DesktopOptions& options = {});
    ~VirtualDesktop();
    Q_DISABLE_COPY_MOVE(VirtualDesktop)

    /// What every program on this desktop starts with. Nothing of the developer's session is in it.
    QProcessEnvironment environment;

    [[nodiscard]] double scale() const { return m_scale; }
    [[nodiscard]] QString home(const QString& relativePath = {}) const;
    [[nodiscard]] const Sandbox& sandbox() const { return m_sandbox; }
    [[nodiscard]] XDisplay& display() { return *m_display; }
    [[nodiscard]] QDBusConnection sessionBus() const;
    /// The bus on which programs describe their windows. It starts at the first call.
    [[nodiscard]] QDBusConnection accessibilityBus();

    // Programs

    /// Starts a program that stays until the desktop goes.
    Process& start(const QStringList& command, const QByteArray& input = {});
    /// Runs a program that must succeed, and gives its output.
    QByteArray run(const QStringList& command, const QByteArray& input = {});
    /// Puts a shell script of that name first on the PATH.
    void installCommand(const QString& name, const QByteArray& script);
    /// Lets the session bus start the service when it is first called, and again after it has ended, as a desktop
    /// session's bus does. It runs with `environment` as it is now.
    void makeActivatable(const QString& busName, const QString& program);

    // Each of these returns once the service answers.

    Process& startService(const QString& busName, const QStringList& command, const QByteArray& input = {});
    Process& startCompositor();
    Process& startTray();
    /// Its `output()` lists every notification that it has shown.
    Process& startNotifications();
    Process& startKeyring();
    /// Stores Orv's access token, starting the keyring if need be.
    void storeAccessToken(const QString& token);

    // Keyboard. Keys have their X names and their places on a US keyboard: "Return", "ctrl+alt+k", "shift+Tab".

    /// Presses and releases one combination, or several with blanks between them. "ctrl+alt" is one too.
    void press(const QString& combinations);
    void hold(const QString& combination);
    void release(const QString& combination);
    void type(const QString& text);

    // Pointer

    void moveTo(QPoint position);
    void click(QPoint position, MouseButton button = MouseButton::Left);
    void doubleClick(QPoint position);
    void mouseDown(MouseButton button = MouseButton::Left);
    void mouseUp(MouseButton button = MouseButton::Left);
    /// Moves there in small steps, at the pace of a hand.
    void glideTo(QPoint position);
    void drag(QPoint from, QPoint to);
    /// Turns the wheel under the pointer: down or right for positive `notches`.
    void scroll(int notches, Qt::Orientation orientation = Qt::Vertical);

    // Clipboard, owned and read by another program

    void setClipboard(const QByteArray& bytes, const QString& type = "UTF8_STRING");
    /// Empty when the clipboard has nothing of that type.
    [[nodiscard]] QByteArray clipboard(const QString& type = "UTF8_STRING");
    [[nodiscard]] testing::AssertionResult clipboardHolds(const QByteArray& bytes, const QString& type = "UTF8_STRING");

    // Windows, by title

    /// As it is now, without waiting.
    [[nodiscard]] std::optional<XWindow> window(const QString& title) const;
    /// Waits until it is on the screen and, if it is a window that takes the keyboard, has it.
    XWindow waitForWindow(const QString& title);
    /// Waits until it has the keyboard: also a window that the window manager does not manage, which the program
    /// gives the focus itself once it is shown, so that keys pressed before then are lost.
    void waitForKeyboardIn(const QString& title);
    void waitForWindowToClose(const QString& title);
    void focusWindow(const QString& title);
    void closeWindow(const QString& title);

    // Pixels

    [[nodiscard]] QImage screenshot() const { return m_display->pixels(m_display->bounds()); }
    [[nodiscard]] QColor pixel(QPoint position) const;
    /// Tiles the root window with the image.
    void setWallpaper(const QImage& image) { m_display->setWallpaper(image); }

private:
    void prepareHome();
    void startServer(const DesktopOptions& options);
    void startSessionBus();
    void startWindowManager(QStringList command);
    Process& startOwnerOf(const QByteArray& selection, const QStringList& command, const QByteArray& input = {});
    [[nodiscard]] QList<quint8> keysOf(const QString& combination);
    [[nodiscard]] QString describeWindows() const;
    /// What the Wayland compositor that runs this X display has given the keyboard, where it can be asked.
    [[nodiscard]] QString compositorsFocus();

    double m_scale;
    Sandbox m_sandbox;
    std::list<Process> m_processes;
    std::optional<XDisplay> m_display;
    std::optional<QDBusConnection> m_accessibilityBus;
    QPoint m_pointer;
};

} // namespace orv
