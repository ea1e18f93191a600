#include "App/Settings/GeneralSettingsView.h"

#include "App/Keyboard/KeyboardWindowController.h"
#include "App/Settings/SettingsTabs.h"
#include "App/Settings/ToolsSettingsView.h"
#include "UI/Kit.h"

namespace orv {
namespace {

struct TabSpec {
    SettingsTab id;
    const char* title;
    const char* icon;
    View (*content)();
};

constexpr TabSpec tabs[] = {
    {SettingsTab::General, "General", "gearshape", GeneralTab},
    {SettingsTab::Tools, "Tools", "wrench.and.screwdriver", ToolsSettingsView},
    {SettingsTab::Shortcuts, "Shortcuts", "keyboard", [] { return KeyboardWindowController::shared().makeView(); }},
    {SettingsTab::Notifications, "Notifications", "bell.badge", NotificationsTab},
    {SettingsTab::Launcher, "Launcher", "square.grid.2x2", LauncherTab},
    {SettingsTab::Privacy, "Privacy", "hand.raised", PrivacyTab},
};

View tabButton(const TabSpec& tab, SettingsSelection& selection)
{
    const auto isSelected = [&tab, &selection] { return selection.get() == tab.id; };
    const Column label = Column{Symbol(tab.icon).fontSize(17).height(20), Text(tab.title).style(TextStyle::Caption)}
                             .spacing(3)
                             .centered();
    return PlainButton(label, [&tab, &selection] { selection.set(tab.id); })
        .checked(isSelected)
        .size(84, 50)
        .radius(8)
        .color([isSelected] { return isSelected() ? Theme::blue : Theme::secondary; })
        .background([isSelected] { return Theme::faded(Theme::accent, isSelected() ? 0.2 : 0); })
        .hoverBackground([isSelected] { return isSelected() ? Theme::faded(Theme::accent, 0.2) : Theme::white(0.05); });
}

} // namespace

View GeneralSettingsView(SettingsSelection& selection)
{
    const Row tabBar = Row().spacing(2).padding(10, 8).fillWidth().centered();
    for (const TabSpec& tab : tabs)
        tabBar.add(tabButton(tab, selection));

    const auto content = [](SettingsTab id) { return std::ranges::find(tabs, id, &TabSpec::id)->content().fill(); };
    return Column{tabBar, Divider(), Dynamic([&selection] { return selection.get(); }, content).fill()}.observing(
        selection);
}

} // namespace orv
