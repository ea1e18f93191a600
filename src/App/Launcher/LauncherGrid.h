#pragma once

#include "App/Launcher/LauncherTile.h"
#include "App/Launcher/TileDrag.h"
#include "Core/Framework/HotkeyCenter.h"
#include "Platform/NetworkMonitor.h"
#include "UI/Controls/Menu.h"

#include <QVariantAnimation>

namespace orv {

/// What the launcher's views read, and how they launch a tool.
struct LauncherContext {
    ToolLauncherModel& model;
    const HotkeyCenter& hotkeys;
    const NetworkMonitor& network;
    std::function<void(Tool&)> onRun;
};

/// The window onto one page of tiles, with the ring that glides from one selection to the next.
class LauncherGrid : public Element {
public:
    explicit LauncherGrid(LauncherContext context);

private:
    void layoutContent(const QRect& rect) override;
    void paintContent(QPainter& painter, const QRect& rect) override;
    void hideEvent(QHideEvent* event) override;

    LauncherTile& tileOf(Tool& tool);
    [[nodiscard]] MenuItems cellMenu(const QString& id) const;

    void followModel();
    void followTile(Tool& tool, int index, Motion motion);
    void followSelection(Motion motion);
    void setJiggling(bool jiggling);

    bool beginDrag(LauncherTile& tile, QPointF grip);
    void continueDrag(QPointF pointer);
    void endDrag();
    void holdDraggedTile();

    void drawTile(QPainter& painter, LauncherTile& tile) const;
    void drawRing(QPainter& painter) const;
    /// Moves the painter's origin to the top left corner of a tile that is centred there, and turns and scales it.
    void poseAs(QPainter& painter, const LauncherTile& tile, QPointF center) const;

    LauncherContext m_context;
    ToolLauncherModel& m_model;
    Element* m_viewport;
    std::map<const Tool*, LauncherTile*> m_tiles;
    LauncherTile* m_selected = nullptr;
    LauncherTile* m_lifted = nullptr; ///< The last one dragged, which stays on top while it springs back.
    std::optional<TileDrag> m_drag;
    QString m_query;

    Animated m_scroll;
    /// The sum of all the selection's steps. The ring trails its tile by as much as this trails its target, so it keeps
    /// its speed from step to step and yet stays with a tile that is carried or dragged.
    AnimatedPoint m_glide;
    QVariantAnimation m_jiggle;
};

} // namespace orv
