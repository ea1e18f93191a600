#pragma once

#include "Base/Observable.h"
#include "UI/Motion.h"
#include "UI/Theme.h"
#include "UI/Value.h"

#include <QAccessible>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

namespace orv {

/// As a width on offer or a limit: none.
inline constexpr int unbounded = QWIDGETSIZE_MAX;
/// As a corner radius: fully rounded ends.
inline constexpr double capsule = 9999;

/// The widget behind every view: a box with margin, border, background and padding around some content.
///
/// It is measured for a width, placed by its parent, and takes its font and colour from its ancestors. Views are
/// written with the builders of View.h; derive from this only for content that they cannot express.
class Element : public QWidget {
public:
    /// Sizes include the padding and exclude the margin.
    struct Box {
        QMargins margin;
        QMargins padding;
        QSize minimum{0, 0};
        QSize maximum{unbounded, unbounded};
        Qt::Orientations fills; ///< Where it takes all the room that it is offered.
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter; ///< Of its content.
        Qt::Alignment placement; ///< Of itself in its parent, where that differs from the parent's alignment.

        bool operator==(const Box&) const = default;
    };

    struct Look {
        QColor background = Theme::clear;
        std::optional<QColor> hoverBackground;
        QColor border = Theme::clear;
        double borderWidth = 1;
        double radius = 0;
        std::optional<QColor> foreground;
        bool isHighlighted = false; ///< It lies on the accent colour, where text and symbols turn white.

        bool operator==(const Look&) const = default;
    };

    /// What is left unset is inherited.
    struct Type {
        std::optional<int> size;
        std::optional<QFont::Weight> weight;
        std::optional<Theme::Design> design;

        bool operator==(const Type&) const = default;
    };

    struct Handlers {
        Action click;
        std::function<void(bool)> hover;
        std::function<void(bool)> focus;
        std::function<void(QPoint global)> contextMenu;
        std::function<bool(const QKeyEvent&)> key; ///< Sees what the focused descendant left unhandled.
        std::function<void(QPainter&, const QRectF&)> paint; ///< Over the background, under the content.
        Action appear;
        Action disappear;
    };

    enum class Track { Opacity, Scale, OffsetX, OffsetY, Blur };

    Element();
    ~Element() override;

    // Following state

    /// Calls `apply` now for a constant, and otherwise at every refresh, so it must be cheap to repeat.
    template <typename T, typename Apply>
    void follow(const Value<T>& value, Apply apply)
    {
        if (value.isConstant())
            apply(value());
        else
            onRefresh([value, apply]() mutable { apply(value()); });
    }
    void onRefresh(Action update) { m_updates.push_back(std::move(update)); }
    void observe(const Observable& source);
    /// Has every value of this window asked again before it is next drawn. A hidden window waits until it shows.
    void scheduleRefresh();
    /// Asks the values of this element and of the shown ones below it now.
    void refresh();
    /// Stops following state, for an element that is on its way out.
    void freeze() { m_isFrozen = true; }

    /// An element that is not shown takes no room, and its other values are not asked.
    void setShown(const Value<bool>& shown);
    [[nodiscard]] bool isShown() const { return m_isShown; }

    // Layout. All sizes and rectangles here include the margin.

    /// The size that it would like when at most `maxWidth` is on offer.
    [[nodiscard]] QSize measure(int maxWidth = unbounded) const;
    /// How far it can be squeezed.
    [[nodiscard]] int leastWidth() const;
    [[nodiscard]] QSize greatestSize() const;
    [[nodiscard]] Qt::Orientations fills() const;
    void place(const QRect& rect);
    /// Measures and places it in `space`: stretched where it fills, and otherwise aligned.
    void placeWithin(const QRect& space, Qt::Alignment alignment);
    void invalidateLayout();

    // Appearance

    [[nodiscard]] const Box& box() const { return m_box; }
    [[nodiscard]] const Look& look() const { return m_look; }
    void changeBox(const std::function<void(Box&)>& change);
    void changeLook(const std::function<void(Look&)>& change);
    void changeType(const std::function<void(Type&)>& change);
    [[nodiscard]] QFont textFont() const;
    [[nodiscard]] QColor foreground() const;

    /// Jumps while the element is not on screen.
    void animate(Track track, double target, Motion motion = {});
    /// Starts from `from` whether or not the element is on screen yet.
    void animateFrom(Track track, double from, double target, Motion motion);

    // Interaction

    Handlers& handlers() { return m_handlers; }
    [[nodiscard]] const Handlers& handlers() const { return m_handlers; }
    [[nodiscard]] bool isHovered() const { return m_isHovered; }
    [[nodiscard]] bool isPressed() const { return m_isPressed; }
    /// Runs the click handler, as the pointer, Space and assistive technology do.
    void activate();

    [[nodiscard]] virtual QAccessible::Role accessibleRole() const;
    [[nodiscard]] virtual QAccessible::State accessibleState() const;
    [[nodiscard]] virtual QString accessibleValue() const { return {}; }

    [[nodiscard]] Element* parentElement() const { return dynamic_cast<Element*>(parentWidget()); }
    [[nodiscard]] QSize sizeHint() const override { return measure(); }

protected:
    // What a subclass says about its content, which lies inside the padding.
    [[nodiscard]] virtual QSize contentSize(int maxWidth) const;
    [[nodiscard]] virtual int leastContentWidth() const { return contentSize(unbounded).width(); }
    [[nodiscard]] virtual Qt::Orientations contentFills() const { return {}; }
    virtual void layoutContent(const QRect&) {}
    virtual void paintContent(QPainter&, const QRect&) {}
    /// The look to draw now, for a control that varies it with its state.
    [[nodiscard]] virtual Look currentLook() const;

    void reportFocus(bool focused);

    [[nodiscard]] QRect contentRect() const { return rect().marginsRemoved(m_box.padding); }
    /// Makes `child` a child; the subclass places it in `layoutContent`.
    void adopt(Element* child);
    /// Takes `child` off the screen now, and deletes it once any event handler that it is running has returned.
    void discard(Element* child);

    /// Makes the press under way no click, because it has turned into a drag.
    void cancelPress() { m_isPressed = false; }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Tracks;
    struct Measured {
        int maxWidth = -1;
        QSize size;
    };

    Element& root();
    Animated& animated(Track track);
    void layoutIfNeeded();
    void setHovered(bool hovered);

    Box m_box;
    Look m_look;
    Type m_type;
    Handlers m_handlers;
    std::vector<Action> m_updates;
    std::function<bool()> m_shownSource;
    std::unique_ptr<Tracks> m_tracks;

    mutable std::array<Measured, 3> m_measured;
    QSize m_laidOutSize;
    bool m_isStale = true;
    bool m_isFrozen = false;
    bool m_isShown = true;
    bool m_isHovered = false;
    bool m_isPressed = false;
    /// Whether the focus came here by keyboard, which is when it is worth drawing.
    bool m_showsFocus = false;
};

/// `size` aligned within `space`.
QRect aligned(QSize size, const QRect& space, Qt::Alignment alignment);

} // namespace orv
