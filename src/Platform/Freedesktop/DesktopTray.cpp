#include "Platform/Freedesktop/DesktopTray.h"

#include "Base/BuildSettings.h"

#include <QtEndian>

namespace orv {
namespace {

const BusObject watcher{"org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher"};
const BusObject item{{}, "/StatusNotifierItem", "org.kde.StatusNotifierItem"};

constexpr auto itemInterface = R"xml(<node><interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="Activate"><arg type="i"/><arg type="i"/></method>
    <method name="SecondaryActivate"><arg type="i"/><arg type="i"/></method>
    <method name="ContextMenu"><arg type="i"/><arg type="i"/></method>
    <signal name="NewIcon"/>
</interface></node>)xml";

Variant pixmapsOf(const QIcon& icon)
{
    QList<Variant> pixmaps;
    for (const int side : {22, 32, 48, 64}) {
        QImage image = icon.pixmap(QSize(side, side), 1).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        qToBigEndian<quint32>(image.bits(), image.width() * image.height(), image.bits());
        const Variant bytes = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, image.constBits(), image.sizeInBytes(), 1);
        pixmaps.append(Variant::of("(%i, %i, %*)", image.width(), image.height(), bytes));
    }
    return Variant::array("(iiay)", pixmaps);
}

} // namespace

DesktopTray::DesktopTray(std::shared_ptr<SessionBus> bus, FallbackFactory makeFallback)
    : m_bus(std::move(bus))
    , m_makeFallback(std::move(makeFallback))
    , m_menu([this] { Q_EMIT openChosen(QRect(QCursor::pos(), QSize(1, 1))); })
{
    m_patienceWithBus.setSingleShot(true);
    m_patienceWithBus.callOnTimeout(this, [this] { useFallback(true); });
}

void DesktopTray::show(const QIcon& icon, const QString& toolTip)
{
    m_icon = icon;
    m_toolTip = toolTip;
    if (m_fallback)
        m_fallback->show(icon, toolTip);
    if (!m_registrations.empty())
        m_bus->emitSignal(item, "NewIcon");
    if (!std::exchange(m_isShown, true))
        publishItem();
}

Task<> DesktopTray::publishItem()
{
    m_patienceWithBus.start(1s);
    const bool isConnected = co_await m_bus->connected();
    if (!isConnected)
        co_return useFallback(true);

    m_registrations.push_back(m_bus->exportObject(
        item.path, itemInterface,
        {std::bind_front(&DesktopTray::callItem, this), std::bind_front(&DesktopTray::itemProperty, this)}));
    m_registrations.push_back(m_bus->exportObject(
        StatusNotifierMenu::path, StatusNotifierMenu::introspection,
        {[this](const QByteArray& method, const Variant& arguments) { return m_menu.call(method, arguments); },
         &StatusNotifierMenu::property}));
    m_registrations.push_back(m_bus->watch(watcher.service, [this](bool isRunning) {
        if (isRunning)
            registerItem();
        else
            useFallback(true);
    }));
}

Task<> DesktopTray::registerItem()
{
    // A watcher that wakes up much later still takes the item, and the icon must not be there twice then.
    const Variant name = Variant::of("(%s,)", m_bus->uniqueName());
    const Result<Variant> reply = co_await m_bus->call(watcher, "RegisterStatusNotifierItem", name, 24h);
    useFallback(!reply);
}

void DesktopTray::useFallback(bool isNeeded)
{
    m_patienceWithBus.stop();
    if (!isNeeded)
        m_fallback.reset();
    if (!isNeeded || m_fallback)
        return;
    m_fallback = m_makeFallback();
    connect(m_fallback.get(), &Tray::clicked, this, &Tray::clicked, Qt::QueuedConnection);
    connect(m_fallback.get(), &Tray::missing, this, &DesktopTray::noteMissing);
    m_fallback->show(m_icon, m_toolTip);
}

Variant DesktopTray::itemProperty(const QByteArray& name) const
{
    if (name == "IconPixmap")
        return pixmapsOf(m_icon);
    const QHash<QByteArray, Variant> properties{
        {"Category", Variant::of("'ApplicationStatus'")},
        {"Id", Variant::of("%s", BuildSettings::appID.value())},
        {"Title", Variant::of("%s", m_toolTip)},
        {"Status", Variant::of("'Active'")},
        {"IconName", Variant::of("''")},
        {"ToolTip", Variant::of("('', @a(iiay) [], %s, '')", m_toolTip)},
        {"ItemIsMenu", Variant::of("false")},
        {"Menu", Variant::of("%o", StatusNotifierMenu::path)},
    };
    return properties.value(name);
}

Variant DesktopTray::callItem(const QByteArray&, const Variant& arguments)
{
    clickAt(QPointF(*arguments.at(0).number(), *arguments.at(1).number()).toPoint());
    return {};
}

void DesktopTray::clickAt(QPoint devicePosition)
{
    const QSize dot(1, 1);
    Q_EMIT clicked(devicePosition.isNull() ? QRect(QCursor::pos(), dot) : inLogicalPixels({devicePosition, dot}));
}

} // namespace orv
