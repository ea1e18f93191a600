#include "Platform/Freedesktop/DesktopWorkspace.h"

#include "Base/BuildSettings.h"
#include "Base/LazyLibrary.h"
#include "Base/Log.h"

#include <QDesktopServices>
#include <QSettings>

#include <canberra.h>
#include <thread>

namespace orv {
namespace {

const BusObject notifications{"org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                              "org.freedesktop.Notifications"};
const BusObject fileManager{"org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                            "org.freedesktop.FileManager1"};
const BusObject settings{"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                         "org.freedesktop.portal.Settings"};

constexpr auto appearanceGroup = "org.freedesktop.appearance";
constexpr auto gnomeGroup = "org.gnome.desktop.interface";
constexpr auto kdeGroup = "org.kde.kdeglobals.KDE";

} // namespace

DesktopWorkspace::DesktopWorkspace(std::shared_ptr<SessionBus> bus, const QString& configHome)
    : m_bus(std::move(bus))
{
    const QSettings gtk(configHome + "/gtk-3.0/settings.ini", QSettings::IniFormat);
    m_reducesMotion = !gtk.value("Settings/gtk-enable-animations", true).toBool();
    m_prefersDark = gtk.value("Settings/gtk-application-prefer-dark-theme").toBool()
        || gtk.value("Settings/gtk-theme-name").toString().contains("dark", Qt::CaseInsensitive);
    followSettings();
}

void DesktopWorkspace::play(Sound sound)
{
    // Most runs play no sound: the library and the several that it needs are loaded at the first.
    static LazyLibrary canberra(ORV_CANBERRA_SONAME);
    static auto* const create = canberra.function<decltype(ca_context_create)>("ca_context_create");
    static auto* const destroy = canberra.function<decltype(ca_context_destroy)>("ca_context_destroy");
    static auto* const playSound = canberra.function<decltype(ca_context_play)>("ca_context_play");
    if (!create || !destroy || !playSound)
        return;
    if (ca_context* context = nullptr; !m_sounds && create(&context) == CA_SUCCESS)
        m_sounds.reset(context, destroy);
    // Starting a sound waits for the sound server. A thread that still shares the context is stuck on a frozen one.
    if (m_sounds.use_count() != 1)
        return;
    std::thread([context = m_sounds, name = sound == Sound::Complete ? "complete" : "bell"] {
        playSound(context.get(), 0, CA_PROP_EVENT_ID, name, CA_PROP_APPLICATION_NAME, "Orv", nullptr);
    }).detach();
}

Task<> DesktopWorkspace::post(Notification notification)
{
    const Result<Variant> capabilities = co_await m_bus->call(notifications, "GetCapabilities");
    if (!capabilities)
        co_return;
    const QList<Variant> abilities = capabilities->at(0).elements();
    const bool readsMarkup = std::ranges::count(abilities, "body-markup", &Variant::text) > 0;

    const QString application = BuildSettings::appID.value();
    const Variant message = Variant::of(
        "('Orv', %u, %s, %s, %s, @as [], {'desktop-entry': <%s>, 'sound-name': <'message-new-instant'>}, -1)",
        m_notificationNumbers.value(notification.id), application, notification.title,
        readsMarkup ? notification.body.toHtmlEscaped() : notification.body, application);
    const Result<Variant> reply = co_await m_bus->call(notifications, "Notify", message);
    if (reply && !notification.id.isEmpty())
        m_notificationNumbers.insert(notification.id, static_cast<quint32>(reply->at(0).number().value_or(0)));
}

void DesktopWorkspace::open(const QUrl& url)
{
    if (!QDesktopServices::openUrl(url))
        logLine("No application opens " + url.toDisplayString(QUrl::RemoveQuery));
}

Task<> DesktopWorkspace::showItem(QString path)
{
    const Variant items = Variant::of("([%s], '')", QUrl::fromLocalFile(path).toEncoded());
    const Result<Variant> reply = co_await m_bus->call(fileManager, "ShowItems", items);
    if (!reply)
        open(QUrl::fromLocalFile(QFileInfo(path).path()));
}

Task<> DesktopWorkspace::followSettings()
{
    const bool isConnected = co_await m_bus->connected();
    if (!isConnected)
        co_return;
    m_registrations.push_back(m_bus->subscribe(settings, "SettingChanged", [this](const Variant& change) {
        applySetting(change.at(0).text(), change.at(1).text(), change.at(2));
    }));
    m_registrations.push_back(m_bus->watch(settings.service, [this](bool isRunning) {
        if (isRunning)
            readSettings();
    }));
}

Task<> DesktopWorkspace::readSettings()
{
    const Variant groups = Variant::of("([%s, %s, %s],)", appearanceGroup, gnomeGroup, kdeGroup);
    const Result<Variant> reply = co_await m_bus->call(settings, "ReadAll", groups);
    if (!reply)
        co_return;
    for (const char* group : {appearanceGroup, gnomeGroup, kdeGroup}) {
        for (const Variant& entry : reply->at(0)[group].elements())
            applySetting(group, entry.at(0).text(), entry.at(1));
    }
}

void DesktopWorkspace::applySetting(const QString& group, const QString& key, const Variant& value)
{
    constexpr double dark = 1;
    if (group == appearanceGroup && key == "color-scheme")
        publish(m_prefersDark, value.number() == dark);
    else if (group == gnomeGroup && key == "enable-animations")
        publish(m_reducesMotion, value.number() == 0.0);
    else if (group == kdeGroup && key == "AnimationDurationFactor")
        publish(m_reducesMotion, value.text() == "0");
}

} // namespace orv
