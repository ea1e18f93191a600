#include "Core/Panels/ToastPanel.h"

#include "Core/Panels/PalettePanel.h"
#include "Core/Storage/AppPreferences.h"
#include "Platform/Desktop.h"
#include "UI/Windows/Glass.h"

#include <QApplication>
#include <QScreen>
#include <QWheelEvent>

namespace orv {
namespace {

constexpr QSize footprint(640, 300);
constexpr int topMargin = 56;
constexpr double slideDistance = 44;
constexpr double swipeDismissThreshold = 22;
constexpr Motion slide = Motion::spring(0.42, 0.82);
constexpr int panelGap = 10;

QList<QRect> panelCards()
{
    QList<QRect> cards;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // While a card glides to another size, its window already holds the size that it is heading for.
        constexpr QMargins margins(CardWindow::margin, CardWindow::margin, CardWindow::margin, CardWindow::margin);
        if (auto* panel = qobject_cast<PalettePanel*>(window); panel && panel->isVisible())
            cards.append(panel->cardGeometry().united(panel->geometry().marginsRemoved(margins)));
    }
    return cards;
}

} // namespace

QRect clearOfPanels(QRect card, const QRect& room, const QList<QRect>& panels)
{
    for (const QRect& panel : panels) {
        if (!card.intersects(panel))
            continue;
        const int above = panel.top() - panelGap - card.height();
        const int below = panel.top() + panel.height() + panelGap;
        if (above >= room.top() + panelGap)
            card.moveTop(above);
        else if (below + card.height() <= room.top() + room.height())
            card.moveTop(below);
    }
    return card;
}

ToastPanel::ToastPanel(const ToastModel& model, const Action& onClose)
    : CardWindow(ToastView(model, onClose), 14, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus)
    , m_model(model)
    , m_onClose(onClose)
    , m_shown(1, [this] { placeCard(); })
    , m_width(0, [this] { placeCard(); })
    , m_height(0, [this] { placeCard(); })
{
    setWindowTitle("Toast");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFixedSize(footprint);
}

void ToastPanel::enter()
{
    m_swipe = 0;
    const QSize size = measureContent() + QSize(0, m_model.content().tall ? 20 : 0);
    const Motion resizing = isVisible() ? toastMorph : Motion{};
    m_width.animateTo(size.width(), resizing);
    m_height.animateTo(size.height(), resizing);

    if (!isVisible()) {
        const QRect room = activeScreen().availableGeometry();
        const QPoint origin = aligned(footprint, room, Qt::AlignHCenter).topLeft();
        const QRect card(origin + QPoint((footprint.width() - size.width()) / 2, topMargin), size);
        move(origin + clearOfPanels(card, room, panelCards()).topLeft() - card.topLeft());
        m_shown.jumpTo(0);
        show();
    }
    raise();
    m_shown.animateTo(1, slide);
}

std::chrono::milliseconds ToastPanel::leave()
{
    // Without a compositor the card cannot fade, and an empty one must not linger.
    const bool fades = Desktop::shared().windows->hasCompositor();
    m_shown.animateTo(0, slide);
    return reducesMotion() ? 0ms : fades ? 420ms : 160ms;
}

void ToastPanel::wheelEvent(QWheelEvent* event)
{
    if (!AppPreferences::shared()->swipeToDismiss)
        return;
    if (event->phase() == Qt::ScrollBegin)
        m_swipe = 0;
    // One notch of a wheel, or a short stroke on a touchpad, is 15.
    m_swipe += event->angleDelta().y() / (event->inverted() ? -8.0 : 8.0);
    if (m_swipe > swipeDismissThreshold) {
        m_swipe = 0;
        m_onClose();
    }
}

void ToastPanel::placeCard()
{
    const QSize size(qRound(m_width.value()), qRound(m_height.value()));
    const int top = topMargin - qRound((1 - m_shown.value()) * slideDistance);
    setCardRect({QPoint((width() - size.width()) / 2, top), size});
    setPresentation({.opacity = std::min(m_shown.value(), 1.0)});
}

} // namespace orv
