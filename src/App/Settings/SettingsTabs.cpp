#include "App/Settings/SettingsTabs.h"

#include "App/LaunchAtLogin.h"
#include "App/Onboarding/PermissionsWindowController.h"
#include "App/Updates/UpdaterService.h"
#include "Core/Framework/ToolRegistry.h"
#include "Core/Storage/AppPreferences.h"
#include "UI/Kit.h"
#include "UI/Views/Reorderable.h"

namespace orv {
namespace {

/// The window is wide for the sake of the keyboard; a form reads better narrower.
View narrow(const Form& form)
{
    return form.padding(110, 0);
}

View gridRow(const QString& id, int)
{
    ToolRegistry& registry = ToolRegistry::shared();
    const Tool& tool = *registry.tool(id);
    const bool isPinned = registry.isPinned(id);
    return Row{
        Symbol(tool.icon()).secondary().width(20),
        Text(tool.name()).fillWidth(),
        SymbolButton(isPinned ? "pin.fill" : "pin", isPinned ? "Unpin" : "Pin to the front of the grid",
                     [&registry, id] { registry.togglePin(id); })
            .color(isPinned ? Theme::yellow : Theme::secondary),
    }
        .padding(8, 0)
        .height(32)
        .radius(6)
        .hoverBackground(Theme::white(0.05));
}

} // namespace

View GeneralTab()
{
    Updater& updater = UpdaterService::controller();
    const Binding<bool> autoUpdate{[&] { return updater.checksAutomatically(); },
                                   [&](bool on) { updater.setChecksAutomatically(on); }};
    const Button permissions("Permissions…", [] { PermissionsWindowController::shared().show(); });
    // What this build does with new versions, which depends on its feed and on where it was installed.
    const Section updates =
        !updater.isSetUp()
            ? Section{
                  Note("This build has no update feed, so it never looks for new versions: it is updated the way it "
                       "was installed."),
                  Row{permissions},
              }
            : Section{
                  Toggle(updater.installsItself() ? "Automatic updates" : "Automatic update checks", autoUpdate),
                  Note(updater.installsItself()
                           ? "New versions download and install quietly in the background — you'll just get a "
                             "notification once you're on the latest."
                           : "Orv looks for a new version once a day and tells you when there is one; this copy is "
                             "updated the way it was installed."),
                  Row{Button("Check for Updates…", UpdaterService::checkForUpdates), permissions},
              };
    return narrow(Form{Section{Toggle("Launch at login", launchAtLogin())}, updates.header("Updates")});
}

View NotificationsTab()
{
    AppPreferences& preferences = AppPreferences::shared();
    const Binding<int> seconds{
        [&] { return static_cast<int>(std::chrono::round<std::chrono::seconds>(preferences.toastDuration()).count()); },
        [&](int chosen) { preferences.set(&Preferences::toastDuration, chosen); },
    };
    const Section section{
        Row{
            Text("Toasts stay for"),
            Slider("Toasts stay for", seconds, 5, 60).margin({24, 0, 0, 0}),
            Text([seconds] { return QString::number(seconds.get()) + 's'; })
                .secondary()
                .minWidth(34)
                .align(Qt::AlignRight),
        },
        Toggle("Swipe up over a toast to dismiss it", binding(preferences, &Preferences::swipeToDismiss)),
        Toggle("Play a sound when a task completes", binding(preferences, &Preferences::soundOnComplete)),
    };
    return narrow(Form{section}).observing(preferences);
}

View LauncherTab()
{
    ToolRegistry& registry = ToolRegistry::shared();
    QList<Choice<ToolSortMode>> modes;
    for (const ToolSortModeInfo& info : toolSortModes)
        modes.append({info.mode, info.title, info.icon});
    const Binding<ToolSortMode> mode{[&] { return registry.sortMode(); },
                                     [&](ToolSortMode chosen) { registry.setSortMode(chosen); }};

    const auto pinned = [&] { return registry.pinnedToolIDs(); };
    const auto unpinned = [&] { return registry.unpinnedToolIDs(); };
    const auto moved = [](QStringList ids, int from, int to) {
        ids.move(from, to);
        return ids;
    };
    const Section section{
        Picker("Order tools by", mode, modes),
        Reorderable(
            pinned, gridRow,
            [=, &registry](int from, int to) { registry.applyManualOrder(moved(pinned(), from, to), unpinned()); })
            .margin(4)
            .visible([pinned] { return !pinned().isEmpty(); }),
        Reorderable(
            unpinned, gridRow,
            [=, &registry](int from, int to) { registry.applyManualOrder(pinned(), moved(unpinned(), from, to)); })
            .margin(4)
            .visible([unpinned] { return !unpinned().isEmpty(); }),
        Button("Reset Arrangement", [&] { registry.resetArrangement(); }),
    };
    return narrow(Form{section.footer("Drag to reorder (switches to Manual). Pinned tools always lead the grid — and "
                                      "the 1–9 keys follow the order.")})
        .observing(registry);
}

View PrivacyTab()
{
    const Section section{
        Toggle("Share usage stats", binding(AppPreferences::shared(), &Preferences::shareUsageStats)),
        Note("Helps decide which tools to improve. Sends which tools you open, an install id, the app and system "
             "version "
             "and your access token — no image or text content. Never on when you're offline."),
    };
    return narrow(Form{section}).observing(AppPreferences::shared());
}

} // namespace orv
