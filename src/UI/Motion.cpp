#include "UI/Motion.h"

#include "Platform/Desktop.h"

#include <cmath>
#include <numbers>

namespace orv {

bool reducesMotion()
{
    return Desktop::shared().workspace->reducesMotion();
}

bool Motion::jumps() const
{
    return isImmediate() || (!isExempt && reducesMotion());
}

Animated::Animated(double value, std::function<void()> onChange)
    : m_onChange(std::move(onChange))
    , m_value(value)
    , m_target(value)
{
}

void Animated::animateTo(double target, Motion motion)
{
    if (target == m_target)
        return;
    if (motion.jumps()) {
        jumpTo(target);
        return;
    }
    stop();
    m_motion = motion;
    m_start = m_value;
    m_startVelocity = m_velocity;
    m_target = target;
    start();
}

void Animated::jumpTo(double value)
{
    stop();
    m_target = value;
    m_velocity = 0;
    if (std::exchange(m_value, value) != value)
        m_onChange();
}

void Animated::updateCurrentTime(int elapsedMilliseconds)
{
    const double seconds = static_cast<double>(elapsedMilliseconds - m_motion.delay.count()) / 1000;
    if (seconds <= 0)
        return;
    if (m_motion.response > 0 ? advanceSpring(seconds) : advanceCurve(seconds)) {
        stop();
        m_value = m_target;
        m_velocity = 0;
    }
    m_onChange();
}

bool Animated::advanceSpring(double seconds)
{
    // A damped oscillator in closed form, so that a late frame lands in the right place.
    const double damping = std::clamp(m_motion.damping, 0.05, 0.999);
    const double frequency = 2 * std::numbers::pi / m_motion.response;
    const double decay = damping * frequency;
    const double swing = frequency * std::sqrt(1 - damping * damping);
    const double a = m_start - m_target;
    const double b = (m_startVelocity + decay * a) / swing;
    const double envelope = std::exp(-decay * seconds);
    const double cosine = std::cos(swing * seconds);
    const double sine = std::sin(swing * seconds);

    const double distance = envelope * (a * cosine + b * sine);
    m_value = m_target + distance;
    m_velocity = envelope * swing * (b * cosine - a * sine) - decay * distance;
    return std::hypot(distance, m_velocity / frequency) <= 0.002 * std::hypot(a, m_startVelocity / frequency);
}

bool Animated::advanceCurve(double seconds)
{
    const double progress = seconds * 1000 / static_cast<double>(m_motion.duration.count());
    m_value = std::lerp(m_start, m_target, QEasingCurve(m_motion.curve).valueForProgress(progress));
    return progress >= 1;
}

} // namespace orv
