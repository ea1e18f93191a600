#include "Tools/GenerateImage/Views/RevealingImage.h"

#include "UI/Shapes.h"

namespace orv {
namespace {

constexpr double cornerRadius = 10;
constexpr double startScale = 0.94;
constexpr double startBlur = 16;

/// Averages the image down and lets the painter smooth it up again: close enough to a blur for half a second.
QImage blurred(const QImage& image, double radius)
{
    if (radius < 0.25)
        return image;
    const QSize coarse = (image.size() / (1 + radius)).expandedTo({1, 1});
    return image.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

RevealingImage::RevealingImage(QImage image)
    : m_image(std::move(image))
{
    // It is scaled anew at each frame while the card changes its height, which a poster-sized original would slow.
    constexpr QSize largestShown(1800, 1000);
    if (m_image.width() > largestShown.width() || m_image.height() > largestShown.height())
        m_image = m_image.scaled(largestShown, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    handlers().appear = [this] { m_revealed.animateTo(1, Motion::spring(0.55, 0.85)); };
}

void RevealingImage::paintContent(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const double hidden = 1 - m_revealed.value();
    const QSize fitted = m_image.size().scaled(rect.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QImage frame = blurred(sharp(fitted * devicePixelRatio()), startBlur * hidden * devicePixelRatio());

    QRectF shape(QPointF(), QSizeF(fitted) * (1 - (1 - startScale) * hidden));
    shape.moveCenter(QRectF(aligned(fitted, rect, Qt::AlignCenter)).center());

    // Drawn whole and then cut to its shape: a brush would wrap round at the edges, and a clip has jagged corners.
    QImage layer((shape.size() * devicePixelRatio()).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter cutter(&layer);
        cutter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        fillRounded(cutter, layer.rect(), cornerRadius * devicePixelRatio(), Qt::black);
        cutter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        cutter.drawImage(layer.rect(), frame);
    }
    painter.setOpacity(std::clamp(m_revealed.value(), 0.0, 1.0));
    painter.drawImage(shape, layer);
    strokeInside(painter, shape, cornerRadius, Theme::white(0.15));
}

const QImage& RevealingImage::sharp(QSize size)
{
    if (m_sharp.size() != size)
        m_sharp = m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_sharp;
}

} // namespace orv
