#pragma once

#include "UI/Element.h"

namespace orv {

/// A finished image, fitted into the view. It comes into focus when it first appears.
class RevealingImage : public Element {
public:
    explicit RevealingImage(QImage image);

private:
    void paintContent(QPainter& painter, const QRect& rect) override;
    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }

    /// The image at `size`, which is kept for the next frame.
    const QImage& sharp(QSize size);

    QImage m_image;
    QImage m_sharp;
    Animated m_revealed{0, [this] { update(); }};
};

} // namespace orv
