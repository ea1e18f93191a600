#include "Platform/Pasting.h"

#include "Platform/Waiting.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace orv {
namespace {

/// How long the focused application has to take a paste.
constexpr auto pasteLimit = 3s;

} // namespace

Task<Result<>> pasteText(Clipboard& clipboard, Paste paste, KeyPresser press)
{
    if (paste.replacesSelection) {
        const Keystrokes overtype{{XKB_KEY_space}, {XKB_KEY_BackSpace}};
        const Deferred<bool> typed;
        typed.resolve(true); // Neither has a modifier.
        const Result<> removed = co_await press(overtype, typed, 0ms);
        if (!removed)
            co_return removed;
    }

    const Clipboard::Content earlier = co_await clipboard.snapshot();
    clipboard.writeText(paste.text);
    if (paste.asSelectionToo)
        clipboard.writeSelection(paste.text);
    const quint64 written = clipboard.changeCount();
    // Clipboard managers fetch it at once. Where the desktop does not tell who fetches, the fetch after theirs is the
    // paste.
    co_await delay(250ms);

    const Deferred<bool> fetch;
    const QObject listener;
    QObject::connect(&clipboard, &Clipboard::fetched, &listener,
                     [fetch, &clipboard, target = paste.target](quint64 requestor) {
                         if (clipboard.isFetchBy(requestor, target))
                             fetch.resolve(true);
                     });
    Result<> outcome = co_await press(keystrokesFor(Keyboard::Command::Paste), fetch, pasteLimit);
    if (outcome) {
        const bool wasFetched = co_await resultWithin(fetch, pasteLimit, false);
        if (!wasFetched)
            co_return Error{"The focused application did not paste the text."}; // It still may, so the text stays.
        co_await delay(200ms); // It may ask a second time, for another format.
    }
    if (clipboard.changeCount() == written)
        clipboard.write(earlier);
    co_return outcome;
}

} // namespace orv
