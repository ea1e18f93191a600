#include "Platform/InputMethodGuard.h"

#include "Base/Log.h"

namespace orv {

InputMethodGuard::InputMethodGuard(std::unique_ptr<Keyboard> keyboard, Methods methods,
                                   std::chrono::milliseconds linger)
    : m_keyboard(std::move(keyboard))
    , m_methods(std::move(methods))
    , m_linger(linger)
{
    m_restore.setSingleShot(true);
    m_restore.callOnTimeout(&m_restore, [this] { restoreWhenIdle(); });
}

InputMethodGuard::~InputMethodGuard()
{
    // The calls go out at once; nothing of this object is touched when they are answered.
    restore(std::exchange(m_setAside, {}));
}

Task<Result<>> InputMethodGuard::type(QString text)
{
    return guarded(
        [this, text = std::move(text)] { return m_keysAreRelayed ? m_keyboard->paste(text) : m_keyboard->type(text); });
}

Task<Result<>> InputMethodGuard::press(Command command)
{
    return guarded([this, command] { return m_keyboard->press(command); });
}

Task<Result<>> InputMethodGuard::guarded(std::function<Task<Result<>>()> request)
{
    const Turnstile::Turn turn = co_await m_requests.enter();
    m_restore.stop();
    const Result<> ready = co_await stepAside();
    if (!ready) {
        co_await restore(std::exchange(m_setAside, {}));
        co_return Error{ready.error().message + " Nothing was typed."};
    }

    const Result<> outcome = co_await request();
    // The last keys may still be on their way through the input method, which would compose them once it is back.
    if (!m_setAside.empty())
        m_restore.start(m_linger);
    co_return outcome;
}

/// Only what composes is touched, and each engine is switched only once it is known how the user left it.
Task<Result<>> InputMethodGuard::stepAside()
{
    m_keysAreRelayed = false;
    for (const std::shared_ptr<InputMethodFramework>& method : m_methods) {
        Result<std::optional<InputMethodFramework::State>> before = co_await method->state();
        if (before && *before && !(*before)->isFocused) {
            const Result<> woken = co_await m_keyboard->press(Command::Control);
            if (!woken)
                co_return woken;
            before = co_await method->state();
        }
        if (!before)
            co_return Error{"The input method does not answer: " + before.error().message};
        // A window that has not taken the focus even at a key does not take keys through this framework.
        if (!*before || !(*before)->isFocused)
            continue;
        m_keysAreRelayed = m_keysAreRelayed || (*before)->relaysKeys;
        if (!(*before)->composes)
            continue;
        const bool isNew = std::ranges::none_of(m_setAside, [&](const auto& entry) { return entry.first == method; });
        if (isNew)
            m_setAside.emplace_back(method, **before);

        const Result<> stepped = co_await method->stepAside();
        Result<std::optional<InputMethodFramework::State>> after = Error{"It did not switch."};
        if (stepped)
            after = co_await method->state();
        if (!after || (*after && (*after)->composes))
            co_return Error{QString("The input method's engine %1 would compose the keys into other text, and "
                                    "could not be switched off for them.")
                                .arg((*before)->engine)};
    }
    co_return Done{};
}

Task<> InputMethodGuard::restoreWhenIdle()
{
    const Turnstile::Turn turn = co_await m_requests.enter();
    if (!m_restore.isActive())
        co_await restore(std::exchange(m_setAside, {}));
}

Task<> InputMethodGuard::restore(SetAside methods)
{
    for (const auto& entry : methods) {
        const Result<> restored = co_await entry.first->restore(entry.second);
        if (!restored)
            logLine("The input method's engine " + entry.second.engine
                    + " could not be given back: " + restored.error().message);
    }
}

} // namespace orv
