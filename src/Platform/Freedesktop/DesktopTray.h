#pragma once

#include "Platform/Freedesktop/SessionBus.h"
#include "Platform/Freedesktop/StatusNotifierMenu.h"
#include "Platform/Tray.h"

#include <QTimer>

namespace orv {

/// The icon as a status notifier item, and through another kind of tray for as long as no watcher has taken the item.
class DesktopTray : public Tray {
public:
    using FallbackFactory = std::function<std::unique_ptr<Tray>()>;

    DesktopTray(std::shared_ptr<SessionBus> bus, FallbackFactory makeFallback);

    void show(const QIcon& icon, const QString& toolTip) override;

private:
    Task<> publishItem();
    Task<> registerItem();
    void useFallback(bool isNeeded);
    [[nodiscard]] Variant itemProperty(const QByteArray& name) const;
    Variant callItem(const QByteArray& method, const Variant& arguments);
    void clickAt(QPoint devicePosition);

    std::shared_ptr<SessionBus> m_bus;
    FallbackFactory m_makeFallback;
    StatusNotifierMenu m_menu;
    std::unique_ptr<Tray> m_fallback;
    QTimer m_patienceWithBus;
    std::vector<SessionBus::Registration> m_registrations;
    bool m_isShown = false;
    QIcon m_icon;
    QString m_toolTip;
};

} // namespace orv
