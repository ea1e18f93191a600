#include "App/Launcher/LauncherGrid.h"

#include "App/Launcher/LauncherGeometry.h"
#include "UI/Shapes.h"
#include "UI/View.h"

#include <numbers>

namespace orv {

using namespace LauncherGeometry;

namespace {

constexpr Motion moveMotion = Motion::spring(0.26, 0.72);
constexpr Motion makeWayMotion = Motion::spring(0.3, 0.75);
constexpr Motion pageMotion = Motion::spring(0.35, 0.8);
constexpr double jiggleDegrees = 1.1;
constexpr int jigglePeriod = 280;

} // namespace

LauncherGrid::LauncherGrid(LauncherContext context)
    : m_context(std::move(context))
    , m_model(m_context.model)
    , m_viewport(new Element)
    , m_scroll(0,
               [this] {
                   holdDraggedTile();
                   update();
               })
    , m_glide([this] { update(); })
{
    adopt(m_viewport);
    View(this)
        .padding(gridMargin)
        .width(cardWidth)
        .height([this] { return viewportHeight(m_model.totalCount()) + 2 * gridMargin; })
        .onRefresh([this] { followModel(); });

    m_jiggle.setStartValue(0.0);
    m_jiggle.setEndValue(2 * std::numbers::pi);
    m_jiggle.setDuration(jigglePeriod);
    m_jiggle.setLoopCount(-1);
    connect(&m_jiggle, &QVariantAnimation::valueChanged, this, [this] { update(); });
}

void LauncherGrid::layoutContent(const QRect& rect)
{
    m_viewport->place(rect);
}

void LauncherGrid::hideEvent(QHideEvent*)
{
    endDrag();
    setJiggling(false);
    m_selected = nullptr;
}

LauncherTile& LauncherGrid::tileOf(Tool& tool)
{
    LauncherTile*& tile = m_tiles[&tool];
    if (tile)
        return *tile;

    tile = new LauncherTile(tool, [this] { update(); },
                            {.begin = [this, &tool](QPointF grip) { return beginDrag(tileOf(tool), grip); },
                             .change = [this](QPointF pointer) { continueDrag(pointer); },
                             .end = [this] { endDrag(); }});
    tile->setParent(m_viewport);
    tile->show();
    const auto click = [this, &tool] {
        if (m_model.isArranging())
            m_model.select(m_model.indexOf(tool.id()));
        else
            m_context.onRun(tool);
    };
    View(tile).onClick(click).contextMenu([this, &tool] { return cellMenu(tool.id()); });
    return *tile;
}

MenuItems LauncherGrid::cellMenu(const QString& id) const
{
    return {
        {.title = m_model.registry().isPinned(id) ? "Unpin" : "Pin to Front",
         .action = [this, id] { m_model.togglePin(id); }},
        {.title = "Move to Front", .action = [this, id] { m_model.place(id, 0); }},
        {.title = "Move to End", .action = [this, id] { m_model.moveToEnd(id); }},
        {},
        {.title = m_model.isArranging() ? "Done Arranging" : "Arrange Tools…",
         .action = [this] { m_model.setArranging(!m_model.isArranging()); }},
    };
}

void LauncherGrid::followModel()
{
    if (!m_model.isArranging())
        endDrag();

    // An opening and a filter show their result at once; everything else travels.
    const bool jumps = std::exchange(m_query, m_model.query()) != m_model.query() || !m_selected;
    const Motion motion = jumps ? Motion{} : m_drag ? makeWayMotion : moveMotion;

    for (const auto& [tool, tile] : m_tiles)
        tile->setShown(m_model.items().contains(tool));
    for (int index = 0; index < m_model.count(); ++index)
        followTile(*m_model.items()[index], index, motion);
    m_scroll.animateTo(pagePitch * m_model.currentPage(), jumps ? Motion{} : pageMotion);
    followSelection(motion);
    setJiggling(m_model.isArranging() && !reducesMotion());
    update();
}

void LauncherGrid::followTile(Tool& tool, int index, Motion motion)
{
    const std::optional<Hotkey> hotkey = m_context.hotkeys.binding(tool.id());
    LauncherTile& tile = tileOf(tool);
    tile.setState({.index = index,
                   .keyCaps = hotkey ? hotkey->keyCaps() : QStringList(),
                   .isSelected = index == m_model.selectionIndex(),
                   .isPinned = m_model.registry().isPinned(tool.id()),
                   .isOffline = tool.requiresNetwork() && !m_context.network.isOnline(),
                   .isPulsing = tool.id() == m_model.pulseID()},
                  motion);
    tile.setGeometry(tileRect(slotCenter(index)).translated(0, -pagePitch * m_model.currentPage()).toRect());
    if (!m_drag || &tile != m_lifted)
        tile.moveTo(slotCenter(index), motion);
}

void LauncherGrid::followSelection(Motion motion)
{
    LauncherTile* const before = m_selected;
    m_selected = m_model.selectedItem() ? &tileOf(*m_model.selectedItem()) : nullptr;
    if (motion.isImmediate() || !m_selected)
        m_glide.jumpTo({});
    else if (before != m_selected)
        m_glide.animateTo(m_glide.target() + m_selected->center() - before->center(), motion);
}

void LauncherGrid::setJiggling(bool jiggling)
{
    if (jiggling)
        m_jiggle.start();
    else
        m_jiggle.stop();
}

bool LauncherGrid::beginDrag(LauncherTile& tile, QPointF grip)
{
    const int index = m_model.indexOf(tile.tool().id());
    if (!m_model.isArranging() || index < 0)
        return false;
    m_lifted = &tile;
    m_drag.emplace(m_model, index, grip);
    m_model.select(index);
    return true;
}

void LauncherGrid::continueDrag(QPointF pointer)
{
    if (m_drag)
        m_drag->retarget(pointer, std::chrono::steady_clock::now());
    holdDraggedTile();
}

void LauncherGrid::endDrag()
{
    if (!m_drag)
        return;
    m_drag.reset();
    m_lifted->drop(slotCenter(std::max(m_model.indexOf(m_lifted->tool().id()), 0)));
}

void LauncherGrid::holdDraggedTile()
{
    if (m_drag)
        m_lifted->holdAt(m_drag->center() + QPointF(0, m_scroll.value()));
}

void LauncherGrid::paintContent(QPainter& painter, const QRect& rect)
{
    painter.translate(rect.topLeft() - QPointF(0, m_scroll.value()));

    QList<LauncherTile*> tiles;
    for (Tool* tool : m_model.items()) {
        if (const auto known = m_tiles.find(tool); known != m_tiles.end())
            tiles.append(known->second);
    }
    std::ranges::stable_sort(tiles, {},
                             [this](const LauncherTile* tile) { return std::pair(tile->lift(), tile == m_selected); });
    for (LauncherTile* tile : tiles) {
        drawTile(painter, *tile);
        if (tile == m_selected)
            drawRing(painter);
    }
}

void LauncherGrid::drawTile(QPainter& painter, LauncherTile& tile) const
{
    painter.save();
    poseAs(painter, tile, tile.center());
    if (painter.opacity() > 0)
        tile.draw(painter);
    painter.restore();
}

void LauncherGrid::drawRing(QPainter& painter) const
{
    painter.save();
    poseAs(painter, *m_selected, m_selected->center() + m_glide.value() - m_glide.target());
    drawHalo(painter, TileFace::bounds(), TileFace::radius, Theme::faded(Theme::accent, 0.5), 5);
    strokeInside(painter, TileFace::bounds(), TileFace::radius, Theme::accent, 2);
    painter.restore();
}

void LauncherGrid::poseAs(QPainter& painter, const LauncherTile& tile, QPointF center) const
{
    // Tiles fade as they leave the page, so that the next page does not peep into the margin.
    const QRectF rect = tileRect(center - QPointF(0, m_scroll.value()));
    const double outside = std::max({0.0, -rect.top(), rect.bottom() - contentRect().height()});
    painter.setOpacity(std::max(tile.lift(), 1 - std::pow(outside / tileSize.height(), 2)));

    // On a whole pixel, a tile at rest is as sharp as its picture.
    const QTransform toDevice = painter.deviceTransform();
    painter.translate(toDevice.inverted().map(QPointF(toDevice.map(tileRect(center).topLeft()).toPoint())));

    const bool isJiggling = m_jiggle.state() == QAbstractAnimation::Running;
    const double angle = isJiggling ? jiggleDegrees * std::sin(m_jiggle.currentValue().toDouble()) : 0;
    const QPointF middle = QRectF(TileFace::bounds()).center();
    painter.translate(middle);
    painter.rotate(angle * (1 - tile.lift()));
    painter.scale(tile.scale(), tile.scale());
    painter.translate(-middle);
}

} // namespace orv
