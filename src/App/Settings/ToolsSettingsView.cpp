#include "App/Settings/ToolsSettingsView.h"

#include "App/Settings/HelpAndAbout.h"
#include "App/Settings/SettingsWindowController.h"
#include "Core/Framework/HotkeyCenter.h"
#include "Core/Panels/PanelViews.h"
#include "UI/KeyTable.h"
#include "UI/Symbols.h"

namespace orv {
namespace {

constexpr int sidebarWidth = 236;
const QColor sidebarColor = Theme::mixed(Theme::glass, Theme::black(), 0.18);

Tool* selectedTool()
{
    return ToolRegistry::shared().tool(UIState::shared().selectedToolID.get().value_or(QString()));
}

void select(const Tool* tool)
{
    if (tool)
        UIState::shared().selectedToolID.set(tool->id());
}

/// Lets what lies under it fade into the sidebar, from `start` (a fraction of the height) down.
View fadeOut(double start)
{
    const View fade = Canvas([start](QPainter& painter, const QRectF& rect) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(start, Theme::faded(sidebarColor, 0));
        gradient.setColorAt(1, sidebarColor);
        painter.fillRect(rect, gradient);
    });
    fade.element()->setAttribute(Qt::WA_TransparentForMouseEvents);
    return fade.fill();
}

View toolRow(const Tool* tool, int)
{
    const auto isSelected = [tool] { return selectedTool() == tool; };
    const Views cells{
        Symbol(tool->icon()).secondary().width(18),
        Text(tool->name()).fillWidth(),
        Text([tool] { return HotkeyCenter::shared().display(tool->id()); }).style(TextStyle::Caption2).secondary(),
    };
    return PaletteRow(
               isSelected, [tool] { select(tool); }, cells)
        .spacing(6)
        .padding(7, 5)
        .radius(6)
        .revealed(isSelected)
        .opacity([tool] { return ToolRegistry::shared().isEnabled(tool->id()) ? 1 : 0.4; });
}

View toolList(const Published<QString>& query)
{
    const auto filteredItems = [&query] { return toolsMatching(ToolRegistry::shared().items(), query.get()); };
    const auto step = [filteredItems](int by) {
        const QList<ToolItem> tools = filteredItems();
        const auto index = static_cast<int>(tools.indexOf(selectedTool()));
        select(tools.value(steppedIndex(index, by, static_cast<int>(tools.size()), Ends::Clamp)));
    };
    const KeyTable keys{
        {Qt::Key_Down, Modifier::Any, [step] { step(1); }},
        {Qt::Key_Up, Modifier::Any, [step] { step(-1); }},
    };
    const Column rows{
        GroupHeading("Tools").padding({7, 6, 7, 4}),
        ForEach(filteredItems, toolRow).spacing(1),
        NoToolsMatch([&query] { return query.get(); }).fillWidth().padding(0, 12).visible([filteredItems] {
            return filteredItems().isEmpty();
        }),
    };
    return Layers{Scroll(rows.padding({10, 0, 10, 22})), fadeOut(0.94)}.named("Tools").focusable().onKey(
        [keys](const QKeyEvent& event) { return keys.handle(event); });
}

View portrait()
{
    constexpr int width = 150;
    const QSizeF picture = artworkSize("profile-olvek");
    const int height = qRound(width * picture.height() / picture.width());
    return Layers{
        Artwork("profile-olvek").size(width, height),
        fadeOut(0.7),
        Column{GetHelpButton(), VersionLabel()}
            .spacing(6)
            .centered()
            .placed(Qt::AlignHCenter | Qt::AlignBottom)
            .margin({0, 0, 0, 12}),
    }
        .height(height);
}

View sidebar()
{
    const auto query = std::make_shared<Published<QString>>();
    return Column{
        SearchField(TextField("Search tools", binding(*query)), binding(*query))
            .style(TextStyle::Callout)
            .padding(8, 5)
            .radius(7)
            .margin({10, 14, 10, 4}),
        toolList(*query),
        portrait(),
    }
        .width(sidebarWidth)
        .background(sidebarColor)
        .observing(*query)
        .owning(query);
}

View detailPane()
{
    return Dynamic(
               selectedTool,
               [](Tool* tool) { return tool ? View(tool->makeSettingsView()).fill() : EmptyMessage("Select a tool"); })
        .fill();
}

} // namespace

View ToolsSettingsView()
{
    if (!UIState::shared().selectedToolID.get())
        select(ToolRegistry::shared().items().value(0));
    return Row{sidebar(), Divider(), detailPane()}.spacing(0).observing(UIState::shared().selectedToolID,
                                                                        ToolRegistry::shared(), HotkeyCenter::shared());
}

} // namespace orv
