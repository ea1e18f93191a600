#include "UI/Windows/Popover.h"

#include "UI/Windows/CardWindow.h"

#include <QPointer>
#include <QScreen>

namespace orv {

void showPopover(QWidget& anchor, const std::function<View(const Action& close)>& content)
{
    constexpr int gap = 6;
    const auto handle = std::make_shared<QPointer<QWidget>>();
    const Action close = [handle] {
        if (*handle)
            (*handle)->close();
    };

    auto* popover = new CardWindow(content(close), 12, Qt::Popup, anchor.window());
    *handle = popover;
    popover->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&anchor, &QObject::destroyed, popover, &QWidget::close);
    popover->setCardSize(popover->measureContent());

    const QRect room = anchor.screen()->availableGeometry();
    const QRect target(anchor.mapToGlobal(QPoint()), anchor.size());
    QRect card = aligned(popover->cardRect().size(), target, Qt::AlignHCenter).translated(0, target.height() + gap);
    if (card.bottom() > room.bottom())
        card.moveBottom(target.top() - gap);
    card.moveLeft(std::max(std::min(card.left(), room.right() - card.width()), room.left()));
    card.moveTop(std::max(card.top(), room.top()));

    popover->move(card.topLeft() - popover->cardRect().topLeft());
    popover->show();
}

} // namespace orv
