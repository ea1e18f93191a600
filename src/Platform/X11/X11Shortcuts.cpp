#include "Platform/X11/X11Shortcuts.h"

// The header is C, and names a member with a C++ keyword.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace orv {
namespace {

constexpr std::array<std::pair<Qt::KeyboardModifier, quint16>, 4> modifierMasks{{
    {Qt::ShiftModifier, XCB_MOD_MASK_SHIFT},
    {Qt::ControlModifier, XCB_MOD_MASK_CONTROL},
    {Qt::AltModifier, XCB_MOD_MASK_1},
    {Qt::MetaModifier, XCB_MOD_MASK_4},
}};
constexpr quint16 chordMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

/// A grab matches the modifiers exactly, so each is made for every state of Caps Lock and Num Lock.
constexpr std::array<quint16, 4> lockStates{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

quint16 maskOf(Qt::KeyboardModifiers modifiers)
{
    quint16 mask = 0;
    for (const auto& [modifier, bit] : modifierMasks)
        mask |= modifiers.testFlag(modifier) ? bit : 0;
    return mask;
}

} // namespace

X11Shortcuts::X11Shortcuts()
    : m_notifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read)
{
    // With this a held key repeats its press only, not its release.
    constexpr quint32 flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_discard_reply(m_connection, xcb_xkb_use_extension(m_connection, 1, 0).sequence);
    xcb_discard_reply(m_connection,
                      xcb_xkb_per_client_flags(m_connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence);
    connect(&m_notifier, &QSocketNotifier::activated, this, &X11Shortcuts::readEvents);
}

void X11Shortcuts::bind(const Shortcut& shortcut)
{
    unbind(shortcut.id);
    const quint32 key = shortcut.chord.evdevCode + x11::evdevOffset;
    const Grab grab{static_cast<xcb_keycode_t>(key), maskOf(shortcut.chord.modifiers)};
    if (key == grab.key && !m_grabs.values().contains(grab) && acquire(grab))
        m_grabs.insert(shortcut.id, grab);
    else
        Q_EMIT refused(shortcut.id);
}

void X11Shortcuts::unbind(const QString& id)
{
    if (m_grabs.contains(id))
        release(m_grabs.take(id));
}

bool X11Shortcuts::acquire(Grab grab)
{
    std::vector<xcb_void_cookie_t> requests;
    requests.reserve(std::size(lockStates));
    for (const quint16 locks : lockStates) {
        requests.push_back(xcb_grab_key_checked(m_connection, false, m_connection.root(), grab.modifiers | locks,
                                                grab.key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    bool isGranted = true;
    for (const xcb_void_cookie_t request : requests)
        isGranted &= m_connection.succeeded(request);
    if (!isGranted)
        release(grab);
    readEventsSoon();
    return isGranted;
}

void X11Shortcuts::release(Grab grab)
{
    for (const quint16 locks : lockStates)
        xcb_ungrab_key(m_connection, grab.key, m_connection.root(), grab.modifiers | locks);
    m_connection.sync();
    readEventsSoon();
}

/// Waiting for a reply may have taken events off the socket, of which the notifier will never tell.
void X11Shortcuts::readEventsSoon()
{
    QMetaObject::invokeMethod(this, &X11Shortcuts::readEvents, Qt::QueuedConnection);
}

void X11Shortcuts::readEvents()
{
    while (const x11::Owned<xcb_generic_event_t> event{xcb_poll_for_event(m_connection)}) {
        const auto* up = x11::eventAs<xcb_key_release_event_t>(event.get(), XCB_KEY_RELEASE);
        if (up && up->detail == m_heldKey)
            m_heldKey = 0;

        // The grab lasts until the key that began it is released, and brings every other key here meanwhile.
        const auto* down = x11::eventAs<xcb_key_press_event_t>(event.get(), XCB_KEY_PRESS);
        if (!down || m_heldKey != 0)
            continue;
        m_heldKey = down->detail;
        const QString id = m_grabs.key({down->detail, static_cast<quint16>(down->state & chordMask)});
        if (!id.isEmpty())
            Q_EMIT pressed(id);
    }
    m_notifier.setEnabled(m_connection.isOpen());
}

} // namespace orv
