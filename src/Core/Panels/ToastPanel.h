#pragma once

#include "Core/Panels/ToastView.h"
#include "UI/Windows/CardWindow.h"

namespace orv {

/// Where a toast's card goes, given where it would hang from the top of `room`: there, unless it would hide a panel's
/// card, `panels` in screen coordinates. Then it sits just above the panel, or just below where there is no room above.
QRect clearOfPanels(QRect card, const QRect& room, const QList<QRect>& panels);

/// The toast's window. It never takes the keyboard, and its card grows and shrinks with what it says.
class ToastPanel : public CardWindow {
public:
    ToastPanel(const ToastModel& model, const Action& onClose);

    /// Slides in on the screen under the pointer; when it is showing already, it morphs where it is.
    void enter();
    /// Starts sliding out, and tells how long that takes.
    std::chrono::milliseconds leave();

private:
    void wheelEvent(QWheelEvent* event) override;
    void placeCard();

    const ToastModel& m_model;
    Action m_onClose;
    Animated m_shown;
    Animated m_width;
    Animated m_height;
    double m_swipe = 0;
};

} // namespace orv
