#include "App/AppDelegate.h"

#include "App/AllTools.h"
#include "App/Keyboard/KeyboardWindowController.h"
#include "App/Launcher/ToolLauncherController.h"
#include "App/Onboarding/OnboardingWindowController.h"
#include "App/Onboarding/PermissionsWindowController.h"
#include "App/Settings/GeneralSettingsWindowController.h"
#include "App/Settings/SettingsWindowController.h"
#include "App/Updates/UpdaterService.h"
#include "Base/Log.h"
#include "Core/Framework/AppRequests.h"
#include "Core/Framework/HotkeyCenter.h"
#include "Core/Service/Analytics.h"
#include "Core/Service/QuotaClient.h"
#include "Core/Storage/AppPreferences.h"
#include "Core/Storage/JsonFile.h"
#include "Core/Storage/UserDefaults.h"
#include "Platform/Desktop.h"
#include "Platform/GlobalShortcuts.h"
#include "Platform/PressBinding.h"
#include "UI/Appearance.h"
#include "UI/Symbols.h"
#include "UI/Theme.h"

#include <QApplication>
#include <QDir>

namespace orv {
namespace {

QIcon artworkIcon(const QString& name, std::initializer_list<int> sides)
{
    QIcon icon;
    for (const int side : sides) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        drawArtwork(painter, name, pixmap.rect());
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

/// A failed save is otherwise only logged, and the user would find the change gone at the next start.
void tellOfFailedSaves()
{
    JsonFile::setFailureHandler([](const QString& path, const QString& reason) {
        const QString home = QDir::homePath();
        const QString shown = path.startsWith(home + '/') ? '~' + path.sliced(home.size()) : path;
        QString why = reason.contains(path) ? QString(reason).replace(path, shown) : shown + ": " + reason;
        if (why.endsWith('.'))
            why.chop(1);
        Desktop::shared().workspace->notify({
            .id = "orv.save-failed." + path,
            .title = "Orv could not save your changes",
            .body = why + ". The changes stay in use until Orv quits.",
        });
    });
}

/// Where the desktop binds none of the shortcuts, the user is told once, for each desktop, how to bind them there.
void tellHowToBindWhereShortcutsAreNotBound()
{
    QObject::connect(Desktop::shared().shortcuts.get(), &GlobalShortcuts::unavailable, [] {
        const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        const QString told = "shortcutsHelpShownOn/" + (desktop.isEmpty() ? QString("unnamed") : desktop);
        if (userDefaults().value(told).toBool())
            return;
        userDefaults().setValue(told, true);
        Desktop::shared().workspace->notify({
            .id = "orv.bind-press",
            .title = "Orv's shortcuts need your desktop's settings",
            .body = "This desktop does not bind shortcuts for Orv. " + howToBindPress(desktop),
        });
    });
}

} // namespace

void AppDelegate::start()
{
    tellOfFailedSaves();
    tellHowToBindWhereShortcutsAreNotBound();
    connect(&m_termination, &TerminationSignals::received, this, [] { QApplication::exit(); });
    connect(&m_termination, &TerminationSignals::flushRequested, this, &AppDelegate::flush);

    followAppearance();
    connectTools();
    ToolRegistry::shared().bootstrap(makeAllTools());
    HotkeyCenter::shared().bootstrap();
    registerApplicationHotkeys();
    showTrayIcon();
    contactService();
    UpdaterService::controller().start();
    UpdaterService::controller().announceUpdateIfNeeded();
    OnboardingWindowController::shared().showIfNeeded();
    // Soon after the hot keys work, so that start-up does not wait for it, and before a person presses one.
    QTimer::singleShot(300ms, this, [] { Theme::prepareFonts(); });
}

Result<> AppDelegate::answer(const QString& request)
{
    if (request.startsWith(pressRequest))
        return HotkeyCenter::shared().handlePress(request.sliced(qstrlen(pressRequest)));
    if (request != menuRequest)
        return Error{"The running Orv does not understand that request."};
    m_menu.show();
    return Done{};
}

void AppDelegate::flush()
{
    for (Tool* tool : ToolRegistry::shared().registered())
        tool->flush();
    JsonFile::waitForSaves();
    userDefaults().sync();
}

void AppDelegate::followAppearance()
{
    const auto apply = [] { applyAppearance(AppPreferences::shared()->appearance == AppAppearance::Dark); };
    installLook();
    apply();
    connect(&AppPreferences::shared(), &Observable::changed, this, apply);
    connect(Desktop::shared().workspace.get(), &Observable::changed, this, apply);
}

void AppDelegate::connectTools()
{
    connect(&HotkeyCenter::shared(), &HotkeyCenter::toolPressed, this,
            [](Tool* tool) { KeyboardWindowController::shared().summon(*tool); });

    const AppRequests* requests = &AppRequests::shared();
    connect(requests, &AppRequests::launcherWanted, this, [] { ToolLauncherController::shared().reopen(); });
    connect(requests, &AppRequests::permissionsWanted, this, [] { PermissionsWindowController::shared().show(); });
    connect(requests, &AppRequests::toolSettingsWanted, this,
            [](const std::optional<QString>& id) { SettingsWindowController::shared().show(id); });
}

void AppDelegate::contactService()
{
    Analytics::shared().track("app_launched");
    QuotaClient::refresh(Service::shared());
    // Queued, so that the tool's panel comes first.
    connect(
        &ToolRegistry::shared(), &ToolRegistry::toolUsed, this,
        [](const QString& id) { Analytics::shared().track("tool_activated", id); }, Qt::QueuedConnection);
}

void AppDelegate::registerApplicationHotkeys()
{
    const auto settingsAt = [](std::optional<SettingsTab> tab) {
        return [tab] { GeneralSettingsWindowController::shared().show(tab); };
    };
    const HotkeyCenter::Action actions[] = {
        {"settings", "Settings", Hotkey::controlAlt(","), settingsAt({})},
        {"tools", "Tools", Hotkey::controlAlt("T"), settingsAt(SettingsTab::Tools)},
        {"shortcuts", "Keyboard Shortcuts", Hotkey::controlAlt("H"), settingsAt(SettingsTab::Shortcuts)},
        {"launcher", "Tool Launcher", Hotkey::controlAlt("Space"), [] { ToolLauncherController::shared().toggle(); }},
    };
    for (const HotkeyCenter::Action& action : actions)
        HotkeyCenter::shared().registerAction(action);
}

void AppDelegate::showTrayIcon()
{
    QApplication::setWindowIcon(artworkIcon("logo", {32, 128}));
    Tray& tray = *Desktop::shared().tray;
    connect(&tray, &Tray::clicked, this, [this](const QRect& anchor) { m_menu.toggle(anchor); });
    connect(&tray, &Tray::openChosen, this, [this](const QRect& anchor) { m_menu.show(anchor); });
    connect(&tray, &Tray::missing, this,
            [] { logLine("No tray shows Orv's icon: start orv again to open its menu window."); });
    tray.show(artworkIcon("menu-bar-icon", {16, 22, 24, 32, 48, 64}), "Orv");
}

} // namespace orv
