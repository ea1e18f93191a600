#include "UI/Views/Dynamic.h"

#include "UI/Views/Text.h"

#include <QTimer>

namespace orv {

SlotElement::SlotElement()
    : StackElement(Axis::Depth)
{
    changeBox([](Box& box) { box.alignment = Qt::AlignLeft | Qt::AlignVCenter; });
}

void SlotElement::replace(const View& child)
{
    Element* old = std::exchange(m_current, child.element());
    const auto [motion, scale] = m_transition;
    if (!old || !isVisible() || motion.jumps()) {
        clear();
        add(child);
        return;
    }

    old->freeze();
    old->setAttribute(Qt::WA_TransparentForMouseEvents);
    old->animate(Track::Opacity, 0, motion);
    old->animate(Track::Scale, scale, motion);
    const auto settled = motion.duration + std::chrono::milliseconds(qRound(motion.response * 1000));
    QTimer::singleShot(settled, old, [this, old] { remove(old); });

    add(child);
    m_current->animateFrom(Track::Opacity, 0, 1, motion);
    m_current->animateFrom(Track::Scale, scale, 1, motion);
}

void SlotElement::keepRoomFor(const Views& alternatives)
{
    for (const View& alternative : alternatives) {
        // Measured in this slot, so that it has the slot's type, but never laid out or drawn.
        alternative.element()->setShown(false);
        adopt(alternative.element());
        m_room.push_back(alternative.element());
    }
}

QSize SlotElement::contentSize(int maxWidth) const
{
    // A child that is fading out takes no room.
    QSize size = m_current && m_current->isShown() ? m_current->measure(maxWidth) : QSize(0, 0);
    for (const Element* alternative : m_room)
        size = size.expandedTo(alternative->measure(maxWidth));
    return size;
}

View SwitchingText(const Value<QString>& text, const QStringList& texts)
{
    Views room;
    for (const QString& each : texts)
        room.push_back(Text(each));
    return Dynamic([text] { return text(); }, [](const QString& now) { return Text(now); }).roomFor(room).centered();
}

} // namespace orv
