#pragma once

#include "UI/Controls/Menu.h"
#include "UI/Element.h"

namespace orv {

/// What lies behind the modifiers that are more than an assignment.
namespace detail {

Element* hosted(QWidget* widget);
void setToolTip(Element& element, const QString& text);
void takeFocusWhen(Element& element, const Value<bool>& wanted);
void revealWhen(Element& element, const Value<bool>& wanted, Motion motion);

} // namespace detail

/// A handle on a new element, with the modifiers that every view has. Their order does not matter.
///
/// A view belongs to the stack or window that it is given to. Wherever a modifier takes a `Value`, a function may stand
/// for it; functions are asked again when something that the window is `observing` changes, and after every click.
template <typename Self, typename Made = Element>
class ViewOf {
public:
    explicit ViewOf(Made* element)
        : m_element(element)
    {
    }

    [[nodiscard]] Made* element() const { return m_element; }
    operator QWidget*() const { return m_element; }

    // State

    template <typename... Sources>
    Self observing(const Sources&... sources) const
    {
        (m_element->observe(sources), ...);
        return self();
    }
    /// Keeps state that belongs to this view alone alive for as long as the view.
    Self owning(std::shared_ptr<void> state) const
    {
        return onRefresh([state = std::move(state)] {});
    }
    Self onRefresh(Action update) const
    {
        return with([&](Element& e) { e.onRefresh(std::move(update)); });
    }
    Self visible(const Value<bool>& shown) const
    {
        return with([&](Element& e) { e.setShown(shown); });
    }
    Self enabled(const Value<bool>& enabled) const
    {
        return follow(enabled, [](Element& e, bool on) { e.setEnabled(on); });
    }

    // Size and place

    Self padding(int all) const { return padding({all, all, all, all}); }
    Self padding(int horizontal, int vertical) const { return padding({horizontal, vertical, horizontal, vertical}); }
    Self padding(QMargins sides) const
    {
        return box([&](Element::Box& b) { b.padding = sides; });
    }
    /// Like padding, but outside the background.
    Self margin(int all) const { return margin({all, all, all, all}); }
    Self margin(int horizontal, int vertical) const { return margin({horizontal, vertical, horizontal, vertical}); }
    Self margin(QMargins sides) const
    {
        return box([&](Element::Box& b) { b.margin = sides; });
    }

    Self width(const Value<int>& width) const
    {
        return box(width, [](Element::Box& b, int w) { b.minimum.rwidth() = b.maximum.rwidth() = w; });
    }
    Self height(const Value<int>& height) const
    {
        return box(height, [](Element::Box& b, int h) { b.minimum.rheight() = b.maximum.rheight() = h; });
    }
    Self size(int w, int h) const { return width(w).height(h); }
    Self minWidth(int width) const
    {
        return box([&](Element::Box& b) { b.minimum.setWidth(width); });
    }
    Self maxWidth(int width) const
    {
        return box([&](Element::Box& b) { b.maximum.setWidth(width); });
    }
    Self minHeight(int height) const
    {
        return box([&](Element::Box& b) { b.minimum.setHeight(height); });
    }
    Self maxHeight(int height) const
    {
        return box([&](Element::Box& b) { b.maximum.setHeight(height); });
    }
    /// A stack fills when one of its children does.
    Self fillWidth() const
    {
        return box([](Element::Box& b) { b.fills |= Qt::Horizontal; });
    }
    Self fillHeight() const
    {
        return box([](Element::Box& b) { b.fills |= Qt::Vertical; });
    }
    Self fill() const { return fillWidth().fillHeight(); }

    /// Where the content lies in this view; for a stack, how its children line up.
    Self align(Qt::Alignment alignment) const
    {
        return box([&](Element::Box& b) { b.alignment = alignment; });
    }
    Self centered() const { return align(Qt::AlignCenter); }
    /// Where this view lies in its stack, whatever the stack's alignment.
    Self placed(Qt::Alignment placement) const
    {
        return box([&](Element::Box& b) { b.placement = placement; });
    }

    // Type and colour, which everything inside inherits

    Self style(TextStyle style) const
    {
        return style == TextStyle::Headline ? fontSize(Theme::sizeOf(style)).semibold()
                                            : fontSize(Theme::sizeOf(style));
    }
    Self fontSize(int size) const
    {
        return type([&](Element::Type& t) { t.size = size; });
    }
    Self weight(const Value<QFont::Weight>& weight) const
    {
        return follow(weight,
                      [](Element& e, QFont::Weight w) { e.changeType([&](Element::Type& t) { t.weight = w; }); });
    }
    Self medium() const { return weight(QFont::Medium); }
    Self semibold() const { return weight(QFont::DemiBold); }
    Self bold() const { return weight(QFont::Bold); }
    Self design(Theme::Design design) const
    {
        return type([&](Element::Type& t) { t.design = design; });
    }
    Self monospaced() const { return design(Theme::Design::Monospaced); }

    Self color(const Value<QColor>& color) const { return look(color, &Element::Look::foreground); }
    Self secondary() const { return color(Theme::secondary); }
    Self tertiary() const { return color(Theme::tertiary); }
    /// Turns the theme's text colours inside it white, for a view on the accent colour.
    Self highlighted(const Value<bool>& on) const { return look(on, &Element::Look::isHighlighted); }

    // Surface

    Self background(const Value<QColor>& color) const { return look(color, &Element::Look::background); }
    Self hoverBackground(const Value<QColor>& color) const { return look(color, &Element::Look::hoverBackground); }
    Self border(const Value<QColor>& color, const Value<double>& width = 1) const
    {
        look(width, &Element::Look::borderWidth);
        return look(color, &Element::Look::border);
    }
    /// Of the background and border. Children are not clipped.
    Self radius(const Value<double>& radius) const { return look(radius, &Element::Look::radius); }
    /// Draws over the background and under the content, again at every refresh.
    Self painting(std::function<void(QPainter&, const QRectF&)> paint) const
    {
        m_element->handlers().paint = std::move(paint);
        return onRefresh([element = m_element] { element->update(); });
    }

    // Transforms. They leave the layout alone, and the parent clips them.

    Self opacity(const Value<double>& value, Motion motion = {}) const
    {
        return track(Element::Track::Opacity, value, motion);
    }
    Self scale(const Value<double>& value, Motion motion = {}) const
    {
        return track(Element::Track::Scale, value, motion);
    }
    Self offsetX(const Value<double>& value, Motion motion = {}) const
    {
        return track(Element::Track::OffsetX, value, motion);
    }
    Self offsetY(const Value<double>& value, Motion motion = {}) const
    {
        return track(Element::Track::OffsetY, value, motion);
    }

    // Interaction

    /// For the pointer alone; a `Button` can also be reached with Tab.
    Self onClick(Action action) const { return handler(&Element::Handlers::click, std::move(action)); }
    Self onHover(std::function<void(bool)> action) const
    {
        return handler(&Element::Handlers::hover, std::move(action));
    }
    Self onFocusChange(std::function<void(bool)> action) const
    {
        return handler(&Element::Handlers::focus, std::move(action));
    }
    Self focusable(Qt::FocusPolicy policy = Qt::StrongFocus) const
    {
        return with([&](Element& e) { e.setFocusPolicy(policy); });
    }
    Self onKey(std::function<bool(const QKeyEvent&)> action) const
    {
        return handler(&Element::Handlers::key, std::move(action));
    }
    Self onAppear(Action action) const { return handler(&Element::Handlers::appear, std::move(action)); }
    Self onDisappear(Action action) const { return handler(&Element::Handlers::disappear, std::move(action)); }
    Self contextMenu(const Value<MenuItems>& items) const
    {
        return handler(&Element::Handlers::contextMenu,
                       [element = m_element, items](QPoint position) { showMenu(items(), position, element); });
    }
    Self pointingCursor() const
    {
        return with([](Element& e) { e.setCursor(Qt::PointingHandCursor); });
    }
    Self toolTip(const Value<QString>& text) const { return follow(text, detail::setToolTip); }
    /// What a screen reader calls it. A control without one goes by its text, or else by its tooltip.
    Self named(const Value<QString>& name) const
    {
        return follow(name, [](Element& e, const QString& text) {
            if (e.accessibleName() != text)
                e.setAccessibleName(text);
        });
    }
    /// Takes the keyboard when `wanted` turns true, and whenever it appears while it is true.
    Self focused(const Value<bool>& wanted = true) const
    {
        return with([&](Element& e) { detail::takeFocusWhen(e, wanted); });
    }
    /// Scrolls the enclosing `Scroll` by the least amount that shows this view, when `wanted` turns true.
    Self revealed(const Value<bool>& wanted, Motion motion = {}) const
    {
        return with([&](Element& e) { detail::revealWhen(e, wanted, motion); });
    }

protected:
    Self self() const { return static_cast<const Self&>(*this); }

    Self with(const auto& change) const
    {
        change(*m_element);
        return self();
    }

    template <typename T>
    Self follow(const Value<T>& value, auto apply) const
    {
        m_element->follow(value, [element = m_element, apply](const T& now) { apply(*element, now); });
        return self();
    }

private:
    Self box(const std::function<void(Element::Box&)>& change) const
    {
        return with([&](Element& e) { e.changeBox(change); });
    }
    Self type(const std::function<void(Element::Type&)>& change) const
    {
        return with([&](Element& e) { e.changeType(change); });
    }

    Self box(const Value<int>& value, void (*assign)(Element::Box&, int)) const
    {
        return follow(value, [assign](Element& e, int now) { e.changeBox([&](Element::Box& b) { assign(b, now); }); });
    }

    template <typename T>
    Self look(const Value<T>& value, auto member) const
    {
        return follow(value,
                      [member](Element& e, const T& now) { e.changeLook([&](Element::Look& l) { l.*member = now; }); });
    }

    Self track(Element::Track track, const Value<double>& value, Motion motion) const
    {
        return follow(value, [track, motion](Element& e, double now) { e.animate(track, now, motion); });
    }

    Self handler(auto member, auto action) const
    {
        m_element->handlers().*member = std::move(action);
        return self();
    }

    Made* m_element;
};

/// Any view. Every builder converts to it, and so does a widget of one's own.
class View : public ViewOf<View> {
public:
    /// Shows nothing and takes no room, not even a stack's spacing.
    View();

    View(QWidget* widget)
        : ViewOf(detail::hosted(widget))
    {
    }

    template <typename Other, typename Made>
    View(const ViewOf<Other, Made>& other)
        : ViewOf(other.element())
    {
    }
};

using Views = std::vector<View>;

} // namespace orv
