#pragma once

#include "UI/Views/Stacks.h"

namespace orv {

/// A piece of glass that floats by itself. While a `CardWindow` shows any, they take the place of its card: they cast
/// the shadows, and they alone take clicks.
class FloatingGlassElement : public StackElement {
    Q_OBJECT // For findChildren.
public:
    FloatingGlassElement(const View& content, double cornerRadius);

    /// A selected piece is tinted, outlined and a little larger. Its parents must leave it the room.
    void setSelected(bool selected);

    /// Where it is drawn now, in its window's coordinates; empty when it is scrolled out of view.
    [[nodiscard]] QRectF outline() const;
    [[nodiscard]] QAccessible::State accessibleState() const override;

private:
    void showEvent(QShowEvent*) override;
    void paintContent(QPainter& painter, const QRect& rect) override;
    [[nodiscard]] double scale() const;

    Animated m_selected;
    QMetaObject::Connection m_scrolling;
};

struct FloatingGlass : ViewOf<FloatingGlass, FloatingGlassElement> {
    FloatingGlass(const View& content, double cornerRadius);

    FloatingGlass selected(const Value<bool>& on) const
    {
        return follow(on, [](FloatingGlassElement& glass, bool now) { glass.setSelected(now); });
    }
};

} // namespace orv
