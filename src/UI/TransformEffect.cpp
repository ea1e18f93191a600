#include "UI/TransformEffect.h"

#include <QPainter>
#include <QWidget>

namespace orv {

void TransformEffect::apply(QWidget& widget, const Transform& transform)
{
    auto* effect = dynamic_cast<TransformEffect*>(widget.graphicsEffect());
    if (transform == (effect ? effect->m_transform : Transform{}))
        return;

    // What the old transform covered may reach beyond the widget.
    if (effect && widget.parentWidget())
        widget.parentWidget()->update(effect->boundingRectFor(widget.geometry()).toAlignedRect());
    if (transform == Transform{}) {
        widget.setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new TransformEffect;
        effect->m_widget = &widget;
        widget.setGraphicsEffect(effect);
    }
    effect->m_transform = transform;
    effect->updateBoundingRect();
    widget.update();
}

QRectF TransformEffect::boundingRectFor(const QRectF& source) const
{
    return source.united(matrix(source).mapRect(source));
}

void TransformEffect::draw(QPainter* painter)
{
    if (m_transform.opacity <= 0)
        return;
    QPoint origin;
    // A shrunk view loses little by being drawn from its own pixels, and it is usually on its way in or out.
    const bool isGrown = m_transform.scale > 1.001 && m_transform.blur < 0.25;
    const QPixmap picture =
        isGrown ? sharpPicture(*painter->device()) : sourcePixmap(Qt::LogicalCoordinates, &origin, NoPad);
    painter->save();
    painter->setOpacity(std::min(m_transform.opacity, 1.0));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setTransform(matrix(sourceBoundingRect()), true);
    if (m_transform.blur < 0.25) {
        painter->drawPixmap(origin, picture);
    } else {
        const QSizeF size = picture.deviceIndependentSize();
        const QPixmap coarse = picture.scaled((size / (1 + m_transform.blur)).toSize().expandedTo({1, 1}),
                                              Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter->drawPixmap(QRectF(origin, size), coarse, coarse.rect());
    }
    painter->restore();
}

QPixmap TransformEffect::sharpPicture(const QPaintDevice& device) const
{
    const double ratio = device.devicePixelRatio() * m_transform.scale;
    const QSize pixels = (QSizeF(m_widget->size()) * ratio).toSize().expandedTo({1, 1});
    QPixmap picture(pixels);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    // Inside the effect's own drawing the widget paints itself plainly, as it does for the source's own picture.
    m_widget->render(&picture, {}, {}, QWidget::DrawChildren);
    return picture;
}

QTransform TransformEffect::matrix(const QRectF& source) const
{
    const QPointF centre = source.center();
    QTransform matrix;
    matrix.translate(centre.x() + m_transform.offset.x(), centre.y() + m_transform.offset.y());
    matrix.scale(m_transform.scale, m_transform.scale);
    matrix.translate(-centre.x(), -centre.y());
    return matrix;
}

} // namespace orv
