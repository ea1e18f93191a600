#pragma once

#include "Support/Desktop/VirtualDesktop.h"

#include <QDBusVirtualObject>

#include <thread>

struct wl_display;

namespace orv {

/// Makes an X desktop look like a Wayland one whose compositor offers nothing, and plays its portal. As the real ones
/// do, it drops the key symbols that the layout lacks.
class StandInPortal : public QDBusVirtualObject {
public:
    enum class Answer { Allow, Refuse, Never };

    explicit StandInPortal(VirtualDesktop& desktop);
    ~StandInPortal() override;

    /// By the last word of the interface; one that is not here is not offered.
    QMap<QString, uint> versions{{"GlobalShortcuts", 1}, {"RemoteDesktop", 1}, {"Screenshot", 2}};
    /// What the user says to each dialog.
    Answer answer = Answer::Allow;

    QStringList calls; ///< The methods, in order.
    QMap<QString, QString> shortcuts; ///< The ids of those that are bound, by trigger.
    QString receivedRestoreToken;
    QString lastScreenshot;

    void pressShortcut(const QString& trigger);
    /// Ends the keyboard's session, as the user can.
    void revokeKeyboard();

private:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& bus) override;
    void handleRequest(const QDBusMessage& call);
    QVariantMap resultsOf(const QDBusMessage& call, const QVariantMap& options);
    void setKey(const QDBusMessage& call);
    void emitSignal(const QString& path, const QString& interface, const QString& name, const QVariantList& arguments);

    VirtualDesktop& m_desktop;
    QMap<QString, QString> m_sessions; ///< By interface.
    wl_display* m_compositor;
    std::thread m_compositorThread;
};

} // namespace orv
