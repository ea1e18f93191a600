#pragma once

#include "UI/Windows/CardWindow.h"

namespace orv {

/// The floating window of every palette and tool panel. `PanelHost` shows and hides it.
class PalettePanel : public CardWindow {
    Q_OBJECT
public:
    PalettePanel(const QString& title, const View& content, int cornerRadius);

    /// The panel that has the keyboard, or else any that is showing.
    static PalettePanel* frontmost();
    /// The same among tool panels, which the menu window and the launcher are not.
    static PalettePanel* frontmostToolPanel();

    /// Centres it on the screen under the pointer, a little above the middle.
    void positionOnActiveScreen();
    /// Raises it and gives it the keyboard.
    void bringToFront();
    /// Lets the user drag it by any part that is not a control.
    void setMovable(bool movable) { m_isMovable = movable; }
    void setToolPanel(bool isToolPanel) { m_isToolPanel = isToolPanel; }

    /// Sees each key press before the focused control does, and returns true to keep it. Text that an input method
    /// commits comes as a press of no key with that text.
    std::function<bool(const QKeyEvent&)> onKey;

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

Q_SIGNALS:
    void lostFocus();
    void closeRequested();
    void movedByUser();
    void contentMayHaveResized();

private:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contentChanged() override { Q_EMIT contentMayHaveResized(); }

    bool m_isMovable = false;
    bool m_isToolPanel = true;
    std::optional<QPoint> m_grabPoint;
};

} // namespace orv
