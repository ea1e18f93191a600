#include "Platform/Pasting.h"

#include "Platform/Waiting.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace orv {
namespace {

/// How long the focused application has to take a paste.
constexpr auto pasteLimit = 3s;

} // namespace

Task<Result<>> pasteText(Clipboard& clipboard, QString text, bool replacesSelection, KeyPresser press)
{
    if (replacesSelection) {
        const Keystrokes overtype{{XKB_KEY_space}, {XKB_KEY_BackSpace}};
        const Deferred<bool> typed;
        typed.resolve(true); // Neither has a modifier.
        const Result<> removed = co_await press(overtype, typed, 0ms);
        if (!removed)
            co_return removed;
    }

    const Clipboard::Content earlier = co_await clipboard.snapshot();
    clipboard.writeText(text);
    clipboard.writeSelection(text);
    const quint64 written = clipboard.changeCount();
    co_await delay(250ms); // Clipboard managers fetch it at once; the fetch after theirs is the paste.

    const Deferred<bool> fetch;
    const QObject listener;
    QObject::connect(&clipboard, &Clipboard::fetched, &listener, [fetch] { fetch.resolve(true); });
    Result<> outcome = co_await press(keystrokesFor(Keyboard::Command::Paste), fetch, pasteLimit);
    if (outcome) {
        const bool wasFetched = co_await resultWithin(fetch, pasteLimit, false);
        if (!wasFetched)
            co_return Error{"The focused application did not paste the text."}; // It still may, so the text stays.
        co_await delay(200ms);
    }
    if (clipboard.changeCount() == written)
        clipboard.write(earlier);
    co_return outcome;
}

} // namespace orv
