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
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &origin, NoPad);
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
