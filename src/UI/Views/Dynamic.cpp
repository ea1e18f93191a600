#include "UI/Views/Dynamic.h"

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

QSize SlotElement::contentSize(int maxWidth) const
{
    // A child that is fading out takes no room.
    return m_current && m_current->isShown() ? m_current->measure(maxWidth) : QSize(0, 0);
}

} // namespace orv
