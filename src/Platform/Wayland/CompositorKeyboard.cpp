#include "Platform/Wayland/CompositorKeyboard.h"

#include "Platform/Pasting.h"

namespace orv {
namespace {

bool goesBeyondSixteenBits(const QString& text)
{
    return std::ranges::any_of(text, [](QChar unit) { return unit.isSurrogate(); });
}

} // namespace

CompositorKeyboard::CompositorKeyboard(ThreadedKeyboard::Presser presser, Clipboard& clipboard)
    : m_keys(std::move(presser))
    , m_clipboard(clipboard)
{
}

Task<Result<>> CompositorKeyboard::type(QString text)
{
    const Result<Keystrokes> strokes = keystrokesFor(text);
    if (!strokes)
        co_return strokes.error();

    const Turnstile::Turn turn = co_await m_requests.enter();
    const bool replacesSelection = std::exchange(m_hasCopiedSelection, false);
    if (!goesBeyondSixteenBits(text))
        co_return co_await m_keys.press(*strokes);
    // Named before the co_await: GCC 12 destroys a temporary inside one twice.
    const Paste paste{.text = text, .replacesSelection = replacesSelection};
    const KeyPresser presser = [this](Keystrokes keys, Deferred<bool>, std::chrono::milliseconds) {
        return m_keys.press(std::move(keys));
    };
    co_return co_await pasteText(m_clipboard, paste, presser);
}

Task<Result<>> CompositorKeyboard::press(Command command)
{
    const Turnstile::Turn turn = co_await m_requests.enter();
    // Ctrl alone comes between a copy and the text that replaces what was copied.
    if (command != Command::Control)
        m_hasCopiedSelection = command == Command::Copy;
    co_return co_await m_keys.press(command);
}

} // namespace orv
