#include "Core/Panels/WindowShimmer.h"

#include "Platform/Desktop.h"
#include "UI/Shapes.h"

#include <QTimer>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace orv {
namespace {

constexpr int ringRadius = 20;
constexpr int ringWidth = 3;

class ShimmerRing : public QWidget {
public:
    ShimmerRing(const QRect& frame, const QRect& card)
        : QWidget(nullptr,
                  Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
        , m_ring(card.adjusted(-4, -4, 4, 4))
    {
        setWindowTitle("Shimmer");
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setGeometry(frame);
        if (!m_isBlended) {
            setMask(
                roundedRegion(m_ring, ringRadius)
                - roundedRegion(m_ring - QMargins(ringWidth, ringWidth, ringWidth, ringWidth), ringRadius - ringWidth));
        }

        // Out, back, and out again.
        m_pulses.setStartValue(0.0);
        m_pulses.setEndValue(3.0);
        m_pulses.setDuration(3 * 380);
        connect(&m_pulses, &QVariantAnimation::valueChanged, this, [this] { update(); });
        if (!reducesMotion())
            m_pulses.start();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        const double spread = (1 - std::cos(m_pulses.currentValue().toDouble() * std::numbers::pi)) / 2;
        QPainter painter(this);
        if (!m_isBlended) {
            painter.fillRect(rect(), Theme::mixed(Theme::accent, Theme::glass, spread));
            return;
        }

        const double scale = std::lerp(0.99, 1.015, spread);
        const QPointF centre = QRectF(m_ring).center();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setTransform(
            QTransform::fromTranslate(centre.x(), centre.y()).scale(scale, scale).translate(-centre.x(), -centre.y()));
        painter.setOpacity(1 - spread);
        const double glow = std::lerp(2.0, 14.0, spread);
        for (int layer = 1; layer <= 6; ++layer) {
            const double reach = glow * layer / 6;
            strokeInside(painter, QRectF(m_ring).adjusted(-reach, -reach, reach, reach), ringRadius + reach,
                         Theme::faded(Theme::accent, 0.09), ringWidth + 2 * reach);
        }
        strokeInside(painter, m_ring, ringRadius, Theme::accent, ringWidth);
    }

    QRect m_ring;
    bool m_isBlended = Desktop::shared().windows->hasCompositor();
    QVariantAnimation m_pulses;
};

} // namespace

void WindowShimmer::flash(PalettePanel& around)
{
    auto* ring = new ShimmerRing(around.geometry(), around.cardRect());
    ring->show();
    QTimer::singleShot(1200ms, ring, &QObject::deleteLater);
}

} // namespace orv
