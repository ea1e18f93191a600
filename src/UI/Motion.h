#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>

#include <chrono>
#include <functional>

namespace orv {

/// How a value travels to a new one. The default jumps.
struct Motion {
    double response = 0; ///< A spring's period in seconds; 0 for a timed curve.
    double damping = 1;
    std::chrono::milliseconds duration{0};
    QEasingCurve::Type curve = QEasingCurve::Linear;
    std::chrono::milliseconds delay{0};
    bool isExempt = false; ///< It plays even when the desktop's animations are off.

    static constexpr Motion spring(double response, double damping) { return {response, damping}; }
    static constexpr Motion linear(std::chrono::milliseconds duration) { return {.duration = duration}; }
    static constexpr Motion easeIn(std::chrono::milliseconds duration)
    {
        return {0, 1, duration, QEasingCurve::InQuad};
    }
    static constexpr Motion easeOut(std::chrono::milliseconds duration)
    {
        return {0, 1, duration, QEasingCurve::OutQuad};
    }
    static constexpr Motion easeInOut(std::chrono::milliseconds duration)
    {
        return {0, 1, duration, QEasingCurve::InOutQuad};
    }

    [[nodiscard]] constexpr Motion delayed(std::chrono::milliseconds wait) const
    {
        return {response, damping, duration, curve, wait, isExempt};
    }
    /// For a plain fade, which troubles nobody who has asked for less motion.
    [[nodiscard]] constexpr Motion exempt() const { return {response, damping, duration, curve, delay, true}; }
    [[nodiscard]] constexpr bool isImmediate() const { return response <= 0 && duration.count() <= 0; }
    /// Whether it jumps, of itself or because of the desktop's setting.
    [[nodiscard]] bool jumps() const;
};

/// Whether the user has switched the desktop's animations off.
bool reducesMotion();

/// A number on its way to a target. It ticks only while it moves, a spring keeps its speed when it is given a new
/// target, and it jumps when the desktop's animations are off.
class Animated : private QAbstractAnimation {
public:
    Animated(double value, std::function<void()> onChange);

    [[nodiscard]] double value() const { return m_value; }
    [[nodiscard]] double target() const { return m_target; }
    [[nodiscard]] bool isMoving() const { return state() == Running; }

    /// Does nothing when `target` is the target already.
    void animateTo(double target, Motion motion);
    void jumpTo(double value);

private:
    [[nodiscard]] int duration() const override { return -1; }
    void updateCurrentTime(int elapsedMilliseconds) override;
    /// Each moves the value on to that time, and tells whether it has arrived.
    bool advanceSpring(double seconds);
    bool advanceCurve(double seconds);

    std::function<void()> m_onChange;
    Motion m_motion;
    double m_value;
    double m_target;
    double m_start = 0;
    double m_velocity = 0;
    double m_startVelocity = 0;
};

} // namespace orv
