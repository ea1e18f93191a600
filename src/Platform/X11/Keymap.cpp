#include "Platform/X11/Keymap.h"

#include "Platform/X11/Connection.h"

#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/keysym.h>

namespace orv::x11 {

// The keys' actions are read too, though never sent: from 1.8.12 on, libX11 also clears the actions of a key that loses
// its groups, and crashes where the description has none.
Keymap::Keymap(Display* display, std::optional<unsigned> group)
    : m_display(display)
    , m_description(XkbGetMap(display, XkbAllClientInfoMask | XkbKeyActionsMask, XkbUseCoreKbd))
{
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    const unsigned numLock = XkbKeysymToModifiers(display, XK_Num_Lock);
    m_suspendedLocks = state.locked_mods & ~numLock;
    XkbLockModifiers(display, XkbUseCoreKbd, m_suspendedLocks, 0);
    XkbLatchModifiers(display, XkbUseCoreKbd, state.latched_mods, 0);
    XSync(display, False);

    // A key without the group falls back on another of its own, which would be a layout that is not in force.
    const unsigned layout = group.value_or(state.group);
    if (m_description && layout < groupCount())
        readLayout(XkbBuildCoreState(state.locked_mods & numLock, layout));
}

Keymap::~Keymap()
{
    if (hasBorrowedKeys() && !m_keepsBorrowedKeys && !wasReplaced())
        borrowKeysFor({});
    // Caps Lock may come back at once: each key event carries the modifiers of when it was pressed.
    XkbLockModifiers(m_display, XkbUseCoreKbd, m_suspendedLocks, m_suspendedLocks);
    XSync(m_display, False);
    XkbFreeKeyboard(m_description, 0, True);
}

unsigned Keymap::groupCount() const
{
    unsigned count = 0;
    for (int code = m_description->min_key_code; code <= m_description->max_key_code; ++code)
        count = std::max<unsigned>(count, XkbKeyNumGroups(m_description, code));
    return count;
}

void Keymap::readLayout(unsigned state)
{
    // The lowest code stands for "no key" in some toolkits.
    for (int code = m_description->min_key_code + 1; code <= m_description->max_key_code; ++code) {
        if (XkbKeyNumGroups(m_description, code) == 0 && m_description->map->modmap[code] == 0)
            m_spareKeys.append(code);

        for (const bool shift : {false, true}) {
            unsigned consumed = 0;
            KeySym symbol = NoSymbol;
            XkbTranslateKeyCode(m_description, code, state | (shift ? ShiftMask : 0), &consumed, &symbol);
            if (symbol != NoSymbol && !m_layout.contains(canonicalKeysym(symbol)))
                m_layout.insert(canonicalKeysym(symbol), {static_cast<quint8>(code), shift});
        }
    }
}

std::optional<Keymap::Key> Keymap::find(Keysym symbol) const
{
    const QHash<Keysym, Key>& keys = isInLayout(symbol) ? m_layout : m_borrowed;
    return keys.contains(symbol) ? std::optional(keys.value(symbol)) : std::nullopt;
}

void Keymap::borrowKeysFor(const QList<Keysym>& symbols)
{
    m_borrowed.clear();
    for (qsizetype index = 0; index < m_spareKeys.size(); ++index) {
        const quint8 code = m_spareKeys[index];
        const QList<Keysym> pair = symbols.mid(index * 2, 2);
        int type = XkbTwoLevelIndex;
        XkbChangeTypesOfKey(m_description, code, pair.isEmpty() ? 0 : 1, XkbGroup1Mask, &type, nullptr);
        if (pair.isEmpty())
            continue;
        XkbKeySymEntry(m_description, code, 0, 0) = pair.first();
        XkbKeySymEntry(m_description, code, 1, 0) = pair.last();
        m_borrowed.insert(pair.last(), {code, true});
        m_borrowed.insert(pair.first(), {code, false});
    }
    // One request for all keys, as every application reloads its keymap after each.
    XkbSetMap(m_display, XkbKeyTypesMask | XkbKeySymsMask, m_description);
    XSync(m_display, False);
}

bool Keymap::wasReplaced() const
{
    if (!hasBorrowedKeys())
        return false;
    const Connection connection(XGetXCBConnection(m_display));
    const auto key =
        connection.reply(xcb_get_keyboard_mapping_reply, xcb_get_keyboard_mapping(connection, m_spareKeys.first(), 1));
    return !key || key->length == 0 || !m_borrowed.contains(*xcb_get_keyboard_mapping_keysyms(key.get()));
}

} // namespace orv::x11
