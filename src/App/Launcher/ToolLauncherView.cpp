#include "App/Launcher/ToolLauncherView.h"

#include "App/Launcher/LauncherGeometry.h"
#include "Core/Panels/PanelViews.h"
#include "Core/Panels/TypedFilter.h"

namespace orv {
namespace {

using LauncherGeometry::tilesPerPage;

View header(const ToolLauncherModel& model)
{
    // Arranging clears the query, and takes typed letters as keys of its own.
    const auto placeholder = [&]() -> QString { return model.isArranging() ? "Arrange your grid" : "Search tools…"; };
    return Row{
        Symbol([&] { return model.isArranging() ? "square.grid.3x3.middle.filled" : "magnifyingglass"; }).color([&] {
            return model.isArranging() ? Theme::accent : Theme::secondary;
        }),
        TypedFilter([&] { return model.query(); }, placeholder)
            .placeholderColor([&] { return model.isArranging() ? Theme::secondary : Theme::tertiary; })
            .composing([&] { return !model.isArranging(); }),
        Spacer{},
        Text("Kavo Coding Tools").style(TextStyle::Caption).tertiary(),
    }
        .spacing(10)
        .style(TextStyle::Title3)
        .padding(18, 14);
}

View pageDot(ToolLauncherModel& model, int page)
{
    // The view is twice the dot's size, which makes it easier to hit and leaves a dot's width between two.
    const auto paint = [&model, page](QPainter& painter, const QRectF& rect) {
        const QColor color = page == model.currentPage() ? Theme::accent : Theme::white(0.25);
        fillRounded(painter, {rect.topLeft() + QPointF(3, 3), QSizeF(7, 7)}, capsule, color);
    };
    return Canvas(paint)
        .size(14, 14)
        .onClick([&model, page] { model.select(page * tilesPerPage); })
        .named(QString("Page %1").arg(page + 1));
}

View pageIndicator(ToolLauncherModel& model)
{
    const auto pages = [&] {
        QList<int> all(model.pageCount() > 1 ? model.pageCount() : 0);
        std::iota(all.begin(), all.end(), 0);
        return all;
    };
    return ForEach::inRow(pages, [&](int page, int) { return pageDot(model, page); })
        .spacing(0)
        .height(21)
        .align(Qt::AlignTop)
        .placed(Qt::AlignHCenter)
        .visible([&] { return model.totalCount() > tilesPerPage; });
}

MenuItems sortMenuItems(ToolLauncherModel& model)
{
    MenuItems items{{.title = "Order"}};
    for (const ToolSortModeInfo& info : toolSortModes) {
        items.append({.title = info.title,
                      .symbol = info.icon,
                      .action = [&model, mode = info.mode] { model.setSortMode(mode); },
                      .isChecked = info.mode == model.registry().sortMode()});
    }
    items.append(MenuItem{});
    items.append({.title = "Reset Arrangement", .action = [&] { model.resetArrangement(); }});
    return items;
}

View sortMenu(ToolLauncherModel& model)
{
    const View label = Label([&] { return infoOf(model.registry().sortMode()).title; }, "arrow.up.arrow.down");
    return withMenu(PlainButton(label, {}), [&] { return sortMenuItems(model); })
        .secondary()
        .padding(6, 3)
        .radius(5)
        .hoverBackground(Theme::white(0.08))
        .toolTip("How the grid is ordered — pinned tools always come first");
}

View footer(ToolLauncherModel& model)
{
    const auto hints = [&] {
        return model.isArranging()
            ? QStringList{"drag to move", "Ctrl+←↑↓→ carry", "1–9 place", "P pin", "↩ done"}
            : QStringList{"type to search", "1–9 run", "↑↓←→ navigate", "↩ run", "Ctrl+E arrange"};
    };
    return PanelFooter(hints, sortMenu(model)).padding({16, 5, 10, 5});
}

} // namespace

View ToolLauncherView(const LauncherContext& context)
{
    ToolLauncherModel& model = context.model;
    return Column{
        header(model),
        Divider{},
        Spacer{},
        Layers{
            new LauncherGrid(context),
            Text("No matching tools").secondary().visible([&] { return model.items().isEmpty(); }),
        },
        pageIndicator(model),
        Spacer{},
        Divider{},
        footer(model),
    }
        .width(LauncherGeometry::cardWidth)
        .observing(model, model.registry(), context.hotkeys, context.network);
}

} // namespace orv
