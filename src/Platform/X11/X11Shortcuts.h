#pragma once

#include "Platform/GlobalShortcuts.h"
#include "Platform/X11/Connection.h"

#include <QSocketNotifier>

namespace orv {

/// Hot keys as grabs on the root window. It has its own connection, as it changes how key repeats are reported.
class X11Shortcuts : public GlobalShortcuts {
public:
    X11Shortcuts();

    void bind(const Shortcut& shortcut) override;
    void unbind(const QString& id) override;

private:
    struct Grab {
        xcb_keycode_t key;
        quint16 modifiers;

        bool operator==(const Grab&) const = default;
    };

    bool acquire(Grab grab);
    void release(Grab grab);
    void readEvents();
    void readEventsSoon();

    x11::Connection m_connection;
    QSocketNotifier m_notifier;
    QHash<QString, Grab> m_grabs;
    xcb_keycode_t m_heldKey = 0;
};

} // namespace orv
