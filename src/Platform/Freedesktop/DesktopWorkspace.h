#pragma once

#include "Platform/Freedesktop/SessionBus.h"
#include "Platform/Workspace.h"

struct ca_context;

namespace orv {

/// The freedesktop.org services. Appearance comes from GTK's settings file, and from the settings portal while it runs.
class DesktopWorkspace : public Workspace {
public:
    DesktopWorkspace(std::shared_ptr<SessionBus> bus, const QString& configHome);

    void play(Sound sound) override;
    void notify(const Notification& notification) override { post(notification); }
    void open(const QUrl& url) override;
    void reveal(const QString& path) override { showItem(path); }
    bool reducesMotion() const override { return m_reducesMotion; }
    bool prefersDark() const override { return m_prefersDark; }

private:
    Task<> post(Notification notification);
    Task<> showItem(QString path);
    Task<> followSettings();
    Task<> readSettings();
    void applySetting(const QString& group, const QString& key, const Variant& value);

    std::shared_ptr<SessionBus> m_bus;
    std::vector<SessionBus::Registration> m_registrations;
    QHash<QString, quint32> m_notificationNumbers;
    std::shared_ptr<ca_context> m_sounds;
    bool m_reducesMotion = false;
    bool m_prefersDark = false;
};

} // namespace orv
