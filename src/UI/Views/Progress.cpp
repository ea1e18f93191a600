#include "UI/Views/Progress.h"

#include "UI/Shapes.h"

#include <QBasicTimer>
#include <QElapsedTimer>

namespace orv {
namespace {

class SpinnerElement : public Element {
    void showEvent(QShowEvent*) override
    {
        m_clock.start();
        m_frames.start(33, this);
    }
    void hideEvent(QHideEvent*) override { m_frames.stop(); }
    void timerEvent(QTimerEvent*) override { update(); }

    void paintContent(QPainter& painter, const QRect& rect) override
    {
        const double stroke = std::max(2.0, rect.width() / 10.0);
        const QRectF circle = QRectF(rect).adjusted(stroke, stroke, -stroke, -stroke);
        const auto degrees = static_cast<int>(m_clock.isValid() ? m_clock.elapsed() * 2 / 5 % 360 : 0);
        painter.setPen(QPen(Theme::quaternary, stroke));
        painter.drawEllipse(circle);
        painter.setPen(QPen(foreground(), stroke, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, -degrees * 16, 100 * 16);
    }

    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::Animation; }

    QBasicTimer m_frames;
    QElapsedTimer m_clock;
};

class ProgressElement : public Element {
public:
    ProgressElement(const Value<double>& fraction, Motion motion)
    {
        follow(fraction, [this, motion](double now) {
            m_fraction.animateTo(std::clamp(now, 0.0, 1.0), isVisible() ? motion : Motion());
        });
    }

private:
    void paintContent(QPainter& painter, const QRect& rect) override
    {
        const QSizeF filled(std::max(rect.width() * m_fraction.value(), 4.0), rect.height());
        fillRounded(painter, QRectF(rect.topLeft(), filled), capsule, foreground());
    }

    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::ProgressBar; }
    [[nodiscard]] QString accessibleValue() const override
    {
        return QString::number(qRound(m_fraction.target() * 100)) + '%';
    }

    Animated m_fraction{0, [this] { update(); }};
};

} // namespace

View Spinner(int size)
{
    return View(new SpinnerElement).size(size, size).color(Theme::white(0.8)).named("Working");
}

View ProgressBar(const Value<double>& fraction, Motion motion)
{
    return View(new ProgressElement(fraction, motion))
        .fillWidth()
        .height(6)
        .radius(capsule)
        .background(Theme::white(0.10))
        .color(Theme::accent);
}

} // namespace orv
