#pragma once

#include <QObject>
#include <QRegion>
#include <QWindow>

#include <optional>

namespace orv {

/// The window of some application, remembered so that the keyboard can be handed back to it.
struct FocusedWindow {
    quint64 id = 0; ///< 0 where the desktop does not tell.
    QString windowClass; ///< Empty where the desktop does not tell.
    bool belongsToOrv = false;

    [[nodiscard]] bool isKnown() const { return id != 0; }
    bool operator==(const FocusedWindow&) const = default;
};

/// Whether the window is a terminal emulator, as far as its class tells.
[[nodiscard]] bool isTerminal(const FocusedWindow& window);

/// What Orv's windows need of the window system beyond what Qt offers.
class WindowSystem : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] virtual FocusedWindow focusedWindow() const = 0;
    /// Hands the keyboard back to `window`, if it still exists.
    virtual void restoreFocus(const FocusedWindow& window) = 0;
    /// Gives the keyboard to one of Orv's windows that has just been shown, with or without a window manager.
    virtual void takeFocus(QWindow& window) = 0;
    /// Says, while a hot key is being handled, that the keys typed after it are the window's, which is about to take
    /// the keyboard: where the desktop lets Orv, they wait for it.
    virtual void claimKeys(QWindow& window) { Q_UNUSED(window) }

    /// Whether translucent pixels are blended; without a compositor they come out black.
    [[nodiscard]] virtual bool hasCompositor() const = 0;
    /// Lets clicks outside `region` (in the window's logical pixels) fall through. It lasts until the window hides.
    virtual void setInputRegion(QWindow& window, const QRegion& region) = 0;
    /// Cuts the window to `region`, given in device pixels so that its curves are as fine as the screen's; an empty
    /// region leaves it whole.
    virtual void setShape(QWindow& window, const QRegion& devicePixels) = 0;
    /// Asks for a blur behind `region`, where the compositor offers one.
    virtual void setBlurRegion(QWindow& window, const QRegion& region) = 0;
    /// Asks the window manager for a dark title bar, or leaves the choice to it.
    virtual void setDarkFrame(QWindow& window, bool dark) = 0;
    /// Keeps a window that is about to show out of the taskbar and the pager, as a panel that comes and goes with a
    /// hot key. It lasts until the window hides.
    virtual void keepOffTaskbar(QWindow& window) = 0;

    /// Whether a pointer button is down anywhere, as it is during a drag from another application.
    [[nodiscard]] virtual bool isPointerButtonDown() const = 0;

Q_SIGNALS:
    void compositorChanged();
};

} // namespace orv
