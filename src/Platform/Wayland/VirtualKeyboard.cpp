#include "Platform/Wayland/VirtualKeyboard.h"

#include "Platform/FileDescriptor.h"
#include "Platform/Wayland/Toplevels.h"
#include "Platform/X11/CatchUp.h"
#include "WaylandProtocols.h"

#include <QDeadlineTimer>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <thread>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace orv::wayland {
namespace {

using Strokes = std::span<const Keystroke>;
/// Key codes by symbol.
using Layout = QHash<Keysym, quint32>;

// A compositor disconnects an application that falls too far behind, so the keys come in paced bursts.
constexpr size_t strokesPerBurst = 32;
constexpr auto pauseAfterBurst = 8ms;
const Error refused{"The compositor does not take Orv's keys."};

/// Browsers go by a key's place as well as its symbol, so characters go only where a real keyboard has some.
QList<quint32> characterKeys()
{
    QList<quint32> codes;
    for (const auto& [first, last] :
         {std::pair(KEY_1, KEY_EQUAL), {KEY_Q, KEY_RIGHTBRACE}, {KEY_A, KEY_GRAVE}, {KEY_BACKSLASH, KEY_SLASH}}) {
        for (int code = first; code <= last; ++code)
            codes.append(code);
    }
    return codes;
}

/// A layout for as many of the leading strokes as one can hold.
Layout layoutFor(Strokes strokes)
{
    Layout layout{{XKB_KEY_Return, KEY_ENTER},
                  {XKB_KEY_Tab, KEY_TAB},
                  {XKB_KEY_space, KEY_SPACE},
                  {XKB_KEY_BackSpace, KEY_BACKSPACE},
                  {XKB_KEY_Insert, KEY_INSERT}};
    QList<quint32> unused = characterKeys();
    for (const Keystroke& stroke : strokes) {
        if (unused.isEmpty())
            break;
        if (!layout.contains(stroke.symbol))
            layout.insert(stroke.symbol, unused.takeFirst());
    }
    return layout;
}

/// GTK overlooks the highest key code of a keymap, so one without a symbol comes above all the others.
constexpr quint32 highestKeyCode = 255;

QByteArray keymapText(const Layout& layout)
{
    QString codes = QString("<K%1> = %1;").arg(highestKeyCode);
    QString symbols;
    for (const auto& [symbol, code] : layout.asKeyValueRange()) {
        codes += QString("<K%1> = %1;").arg(code + x11::evdevOffset);
        symbols += QString("key <K%1> { [ 0x%2 ] };").arg(code + x11::evdevOffset).arg(symbol, 0, 16);
    }
    return QString(R"(xkb_keymap {
        xkb_keycodes "orv" { minimum = 8; maximum = 255; %1 };
        xkb_types "orv" { include "complete" };
        xkb_compatibility "orv" { include "complete" };
        xkb_symbols "orv" { %2 };
    };)")
        .arg(codes, symbols)
        .toUtf8();
}

class VirtualKeyboard {
public:
    explicit VirtualKeyboard(Compositor& compositor)
        : m_compositor(compositor)
        , m_seat(compositor.bind<wl_seat>(wl_seat_interface, 1))
        , m_manager(compositor.bind<zwp_virtual_keyboard_manager_v1>(zwp_virtual_keyboard_manager_v1_interface, 1))
        , m_keyboard(zwp_virtual_keyboard_manager_v1_create_keyboard(m_manager.get(), m_seat.get()))
        , m_toplevels(Toplevels::watch(compositor))
    {
    }

    Result<> run(Strokes strokes, const std::stop_token& stop)
    {
        const Focus target = focus();
        for (size_t index = 0; index < strokes.size(); ++index) {
            if (!m_layout.contains(strokes[index].symbol)
                && !(letKeysArrive(target.x11) && load(layoutFor(strokes.subspan(index)))))
                return refused;
            press(strokes[index]);
            if ((index + 1) % strokesPerBurst != 0)
                continue;
            if (!m_compositor.roundTrip())
                return refused;
            if (stop.stop_requested())
                return Error::cancellation();
            if (focus() != target)
                return focusMoved();
            std::this_thread::sleep_for(pauseAfterBurst);
        }
        return letKeysArrive(target.x11) ? Result<>(Done{}) : refused;
    }

private:
    /// The window that has the keyboard: one on Xwayland, or else a native one where the compositor tells which.
    struct Focus {
        xcb_window_t x11 = XCB_NONE;
        quint64 native = 0;

        bool operator==(const Focus&) const = default;
    };

    /// As of the last round trip, which has dispatched the compositor's news.
    Focus focus()
    {
        if (m_xwayland.inputFocus() > XCB_INPUT_FOCUS_POINTER_ROOT) {
            if (const xcb_window_t client = m_xwayland.focusedClient(); client != XCB_NONE)
                return {.x11 = client};
        }
        const std::optional<Toplevel> active = m_toplevels ? m_toplevels->active() : std::nullopt;
        return {.native = active ? active->id : 0};
    }

    /// Native applications get keymaps and keys in order. Those on Xwayland look a key up in the newest keymap.
    bool letKeysArrive(xcb_window_t x11Window)
    {
        if (!m_compositor.roundTrip())
            return false;
        if (x11Window == XCB_NONE || m_layout.isEmpty())
            return true;
        std::this_thread::sleep_for(50ms);
        return x11::waitForClient(m_xwayland, x11Window);
    }

    bool load(Layout layout)
    {
        m_layout = std::move(layout);
        const QByteArray text = keymapText(m_layout) + '\0';
        const FileDescriptor file(::memfd_create("keymap", MFD_CLOEXEC));
        if (::write(file.get(), text.constData(), text.size()) != text.size())
            return false;
        zwp_virtual_keyboard_v1_keymap(m_keyboard.get(), WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, file.get(), text.size());
        zwp_virtual_keyboard_v1_modifiers(m_keyboard.get(), 0, 0, 0, 0);
        return true;
    }

    void press(Keystroke stroke)
    {
        const auto now = static_cast<quint32>(QDeadlineTimer::current().deadline());
        const quint32 mask = stroke.modifier == XKB_KEY_Shift_L ? XCB_MOD_MASK_SHIFT : XCB_MOD_MASK_CONTROL;
        if (stroke.modifier)
            zwp_virtual_keyboard_v1_modifiers(m_keyboard.get(), mask, 0, 0, 0);
        for (const bool isDown : {true, false})
            zwp_virtual_keyboard_v1_key(m_keyboard.get(), now, m_layout.value(stroke.symbol), isDown);
        if (stroke.modifier)
            zwp_virtual_keyboard_v1_modifiers(m_keyboard.get(), 0, 0, 0, 0);
    }

    Compositor& m_compositor;
    Proxy<wl_seat> m_seat;
    Proxy<zwp_virtual_keyboard_manager_v1> m_manager;
    Proxy<zwp_virtual_keyboard_v1> m_keyboard;
    std::unique_ptr<Toplevels> m_toplevels;
    x11::Connection m_xwayland;
    Layout m_layout;
};

} // namespace

bool offersVirtualKeyboard(const Compositor& compositor)
{
    return compositor.offers(zwp_virtual_keyboard_manager_v1_interface) && compositor.offers(wl_seat_interface);
}

Result<> pressKeys(const Keystrokes& strokes, std::stop_token stop)
{
    const std::unique_ptr<Compositor> compositor = Compositor::connect();
    if (!compositor || !offersVirtualKeyboard(*compositor))
        return refused;
    return VirtualKeyboard(*compositor).run(strokes, stop);
}

} // namespace orv::wayland
