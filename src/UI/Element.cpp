#include "UI/Element.h"

#include "UI/Shapes.h"
#include "UI/TransformEffect.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace orv {
namespace {

const auto refreshEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

int across(const QMargins& margins)
{
    return margins.left() + margins.right();
}

/// Visits the widgets below `parent` in the order in which they were added, for as deep as `visit` says true.
void walk(const QWidget& parent, const std::function<bool(QWidget&)>& visit)
{
    // A copy, because a visit may add or remove children.
    const QObjectList children = parent.children(); // NOLINT(performance-unnecessary-copy-initialization)
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && visit(*widget))
            walk(*widget, visit);
    }
}

} // namespace

struct Element::Tracks {
    explicit Tracks(Element& owner)
        : apply([this, &owner] {
            TransformEffect::apply(owner,
                                   {opacity.value(), scale.value(), {offsetX.value(), offsetY.value()}, blur.value()});
        })
    {
    }

    Action apply;
    Animated opacity{1, apply};
    Animated scale{1, apply};
    Animated offsetX{0, apply};
    Animated offsetY{0, apply};
    Animated blur{0, apply};
};

Element::Element() = default;

Element::~Element()
{
    // Children report their hiding and loss of focus as they go, and may call up while this is still an Element.
    m_isFrozen = true;
    m_tracks.reset();
    while (auto* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

void Element::observe(const Observable& source)
{
    connect(&source, &Observable::changed, this, &Element::scheduleRefresh);
}

void Element::scheduleRefresh()
{
    Element& top = root();
    if (!std::exchange(top.m_isStale, true) && top.isVisible())
        QCoreApplication::postEvent(&top, new QEvent(refreshEvent), Qt::HighEventPriority);
}

void Element::refresh()
{
    m_isStale = false;
    if (m_isFrozen)
        return;
    if (m_shownSource)
        setShown(m_shownSource());
    if (!m_isShown)
        return;

    for (const Action& update : m_updates)
        update();
    walk(*this, [](QWidget& widget) {
        auto* element = dynamic_cast<Element*>(&widget);
        if (element)
            element->refresh();
        return !element;
    });
}

void Element::setShown(const Value<bool>& shown)
{
    if (!shown.isConstant()) {
        m_shownSource = shown;
    } else if (std::exchange(m_isShown, shown()) != shown() && parentWidget()) {
        setVisible(m_isShown);
        invalidateLayout();
    }
}

QSize Element::measure(int maxWidth) const
{
    if (const auto known = std::ranges::find(m_measured, maxWidth, &Measured::maxWidth); known != m_measured.end())
        return known->size;

    const int offered =
        std::max(std::min(maxWidth - across(m_box.margin), m_box.maximum.width()), m_box.minimum.width());
    const QSize content = contentSize(std::max(offered - across(m_box.padding), 0));
    const QSize size =
        content.grownBy(m_box.padding).boundedTo(m_box.maximum).expandedTo(m_box.minimum).grownBy(m_box.margin);

    std::ranges::rotate(m_measured, m_measured.end() - 1);
    m_measured.front() = {std::max(maxWidth, 0), size};
    return size;
}

int Element::leastWidth() const
{
    const int least = std::min(leastContentWidth() + across(m_box.padding), m_box.maximum.width());
    return std::max(least, m_box.minimum.width()) + across(m_box.margin);
}

QSize Element::greatestSize() const
{
    return m_box.maximum.grownBy(m_box.margin);
}

Qt::Orientations Element::fills() const
{
    Qt::Orientations fills = m_box.fills | contentFills();
    if (m_box.minimum.width() == m_box.maximum.width())
        fills.setFlag(Qt::Horizontal, false);
    if (m_box.minimum.height() == m_box.maximum.height())
        fills.setFlag(Qt::Vertical, false);
    return fills;
}

void Element::place(const QRect& rect)
{
    setGeometry(rect.marginsRemoved(m_box.margin));
    layoutIfNeeded();
}

void Element::placeWithin(const QRect& space, Qt::Alignment alignment)
{
    QSize size = measure(space.width());
    const Qt::Orientations filled = fills();
    if (filled & Qt::Horizontal)
        size.setWidth(std::min(space.width(), greatestSize().width()));
    if (filled & Qt::Vertical)
        size.setHeight(std::min(space.height(), greatestSize().height()));
    place(aligned(size, space, m_box.placement ? m_box.placement : alignment));
}

void Element::invalidateLayout()
{
    m_measured = {};
    m_laidOutSize = {};
    if (Element* parent = parentElement()) {
        parent->invalidateLayout();
    } else if (isVisible()) {
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        updateGeometry();
    }
}

void Element::layoutIfNeeded()
{
    if (std::exchange(m_laidOutSize, size()) != size())
        layoutContent(contentRect());
}

void Element::changeBox(const std::function<void(Box&)>& change)
{
    const Box before = m_box;
    change(m_box);
    if (m_box != before)
        invalidateLayout();
}

void Element::changeLook(const std::function<void(Look&)>& change)
{
    const Look before = m_look;
    change(m_look);
    if (m_look != before)
        update();
}

void Element::changeType(const std::function<void(Type&)>& change)
{
    const Type before = m_type;
    change(m_type);
    if (m_type == before)
        return;
    walk(*this, [](QWidget& widget) {
        if (auto* element = dynamic_cast<Element*>(&widget))
            element->invalidateLayout();
        return true;
    });
    invalidateLayout();
    update();
}

QFont Element::textFont() const
{
    Type type;
    for (const Element* element = this; element; element = element->parentElement()) {
        type.size = type.size ? type.size : element->m_type.size;
        type.weight = type.weight ? type.weight : element->m_type.weight;
        type.design = type.design ? type.design : element->m_type.design;
    }
    return Theme::font(type.size.value_or(Theme::sizeOf(TextStyle::Body)), type.weight.value_or(QFont::Normal),
                       type.design.value_or(Theme::Design::Default));
}

QColor Element::foreground() const
{
    std::optional<QColor> inherited;
    bool isHighlighted = false;
    for (const Element* element = this; element; element = element->parentElement()) {
        inherited = inherited ? inherited : element->m_look.foreground;
        isHighlighted |= element->m_look.isHighlighted;
    }
    const QColor color = inherited.value_or(Theme::primary);
    if (isHighlighted && (color == Theme::primary || color == Theme::accent))
        return Theme::white();
    if (isHighlighted && (color == Theme::secondary || color == Theme::tertiary))
        return Theme::white(0.85);
    return color;
}

Animated& Element::animated(Track track)
{
    if (!m_tracks)
        m_tracks = std::make_unique<Tracks>(*this);
    const std::array all{&m_tracks->opacity, &m_tracks->scale, &m_tracks->offsetX, &m_tracks->offsetY, &m_tracks->blur};
    return *all.at(static_cast<size_t>(track));
}

void Element::animate(Track track, double target, Motion motion)
{
    animated(track).animateTo(target, isVisible() ? motion : Motion{});
}

void Element::animateFrom(Track track, double from, double target, Motion motion)
{
    animated(track).jumpTo(from);
    animated(track).animateTo(target, motion);
}

void Element::activate()
{
    if (!m_handlers.click || !isEnabled() || m_isFrozen)
        return;
    scheduleRefresh();
    Action(m_handlers.click)();
}

QAccessible::Role Element::accessibleRole() const
{
    return m_handlers.click ? QAccessible::Button : QAccessible::Grouping;
}

QAccessible::State Element::accessibleState() const
{
    QAccessible::State state;
    state.selected = m_look.isHighlighted;
    return state;
}

QSize Element::contentSize(int) const
{
    return {0, 0};
}

Element::Look Element::currentLook() const
{
    Look look = m_look;
    if (m_isHovered && isEnabled() && look.hoverBackground && !look.isHighlighted)
        look.background = *look.hoverBackground;
    return look;
}

void Element::reportFocus(bool focused)
{
    update();
    if (!m_handlers.focus || m_isFrozen)
        return;
    m_handlers.focus(focused);
    scheduleRefresh();
}

void Element::adopt(Element* child)
{
    child->setParent(this);
    // Whatever it measured where it was made, it measured in that place's type; here it inherits this one's. A label
    // built for a button in the body font was otherwise cut short in the button's heavier one.
    const auto forgetMeasures = [](Element& element) {
        element.m_measured = {};
        element.m_laidOutSize = {};
    };
    forgetMeasures(*child);
    walk(*child, [&](QWidget& widget) {
        if (auto* element = dynamic_cast<Element*>(&widget))
            forgetMeasures(*element);
        return true;
    });
    // Its values are settled before it shows, so that nothing flashes or animates from a default.
    if (!m_isStale)
        child->refresh();
    child->setVisible(child->m_isShown);
    invalidateLayout();
}

void Element::discard(Element* child)
{
    child->freeze();
    if (child->isAncestorOf(window()->focusWidget()))
        window()->setFocus();
    child->hide();
    child->deleteLater();
    invalidateLayout();
}

bool Element::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (&root() == this) {
            refresh();
            layoutIfNeeded();
        }
        if (m_handlers.appear)
            m_handlers.appear();
        break;
    case QEvent::Hide:
        m_isHovered = m_isPressed = false;
        if (m_handlers.disappear)
            m_handlers.disappear();
        break;
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        if (!parentElement() && !m_isStale)
            layoutIfNeeded();
        break;
    case QEvent::Enter:
    case QEvent::Leave: setHovered(event->type() == QEvent::Enter); break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        m_showsFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        reportFocus(true);
        break;
    }
    case QEvent::FocusOut:
        m_showsFocus = false;
        reportFocus(false);
        break;
    case QEvent::ContextMenu:
        if (!m_handlers.contextMenu)
            break;
        m_handlers.contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        if (event->type() == refreshEvent && m_isStale) {
            refresh();
            layoutIfNeeded();
        }
    }
    return QWidget::event(event);
}

void Element::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setOpacity(isEnabled() ? 1 : 0.4);

    const Look look = currentLook();
    fillRounded(painter, rect(), look.radius, look.background);
    if (m_handlers.paint) {
        painter.save();
        m_handlers.paint(painter, rect());
        painter.restore();
    }
    painter.save();
    paintContent(painter, contentRect());
    painter.restore();
    strokeInside(painter, rect(), look.radius, look.border, look.borderWidth);
    if (m_showsFocus)
        drawFocusRing(painter, rect(), look.radius > 0 ? look.radius : 4);
}

void Element::keyPressEvent(QKeyEvent* event)
{
    const bool isPress =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (m_handlers.key && m_handlers.key(*event))
        scheduleRefresh();
    else if (isPress && m_handlers.click && hasFocus())
        activate();
    else
        event->ignore();
}

void Element::mousePressEvent(QMouseEvent* event)
{
    m_isPressed = m_handlers.click && event->button() == Qt::LeftButton;
    event->setAccepted(m_isPressed);
    if (m_isPressed)
        update();
}

void Element::mouseReleaseEvent(QMouseEvent* event)
{
    event->setAccepted(m_isPressed);
    if (!std::exchange(m_isPressed, false))
        return;
    update();
    if (rect().contains(event->pos()))
        activate();
}

bool Element::focusNextPrevChild(bool next)
{
    if (&root() != this)
        return QWidget::focusNextPrevChild(next);

    // Qt's own chain follows the order of creation, which stops matching the page once a part of it is rebuilt.
    QList<QWidget*> stops;
    walk(*this, [&](QWidget& widget) {
        const bool isReachable = widget.isVisible() && widget.isEnabled();
        if (isReachable && (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy())
            stops.append(&widget);
        return isReachable;
    });
    if (stops.isEmpty())
        return false;
    if (!next)
        std::ranges::reverse(stops);
    QWidget* stop = stops[(stops.indexOf(window()->focusWidget()) + 1) % stops.size()];
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

Element& Element::root()
{
    Element* top = this;
    for (QWidget* widget = this; !widget->isWindow();) {
        widget = widget->parentWidget();
        if (auto* element = dynamic_cast<Element*>(widget))
            top = element;
    }
    return *top;
}

void Element::setHovered(bool hovered)
{
    if (std::exchange(m_isHovered, hovered) == hovered)
        return;
    if (m_look.hoverBackground || m_handlers.click || m_handlers.paint)
        update();
    if (m_handlers.hover) {
        m_handlers.hover(hovered);
        scheduleRefresh();
    }
}

QRect aligned(QSize size, const QRect& space, Qt::Alignment alignment)
{
    const QSize spare = space.size() - size;
    const int x = alignment & Qt::AlignRight ? spare.width() : alignment & Qt::AlignHCenter ? spare.width() / 2 : 0;
    const int y = alignment & Qt::AlignBottom ? spare.height() : alignment & Qt::AlignVCenter ? spare.height() / 2 : 0;
    return {space.topLeft() + QPoint(x, y), size};
}

} // namespace orv
