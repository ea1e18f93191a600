#pragma once

#include <QGraphicsEffect>

namespace orv {

/// How a view is drawn, apart from where it is laid out.
struct Transform {
    double opacity = 1;
    double scale = 1; ///< About the centre.
    QPointF offset;
    double blur = 0; ///< A radius. It is rough, for a view that is on its way in.

    bool operator==(const Transform&) const = default;
};

/// Draws a widget and its children as one picture, faded, scaled, shifted and blurred.
class TransformEffect : public QGraphicsEffect {
public:
    /// A widget without a transform is drawn directly, at no cost.
    static void apply(QWidget& widget, const Transform& transform);

private:
    [[nodiscard]] QRectF boundingRectFor(const QRectF& source) const override;
    void draw(QPainter* painter) override;
    [[nodiscard]] QTransform matrix(const QRectF& source) const;
    /// The widget drawn as many pixels larger as it is grown, so that its text stays sharp.
    [[nodiscard]] QPixmap sharpPicture(const QPaintDevice& device) const;

    QWidget* m_widget = nullptr;
    Transform m_transform;
};

} // namespace orv
