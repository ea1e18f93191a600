#include "Platform/Freedesktop/Fcitx5InputMethod.h"

#include "Base/Log.h"

#include "Platform/Freedesktop/SessionPrograms.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QGuiApplication>

namespace orv {
namespace {

const BusObject controller{"org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1"};
const BusObject busDaemon{"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus"};

/// Measured under openbox: the Qt panel's input context let go of the focus at once, and xterm's took it only at the
/// first key that reached it, within 10 ms.
constexpr auto patienceWithFocus = 300ms;
constexpr auto callLimit = 2s;

} // namespace

Fcitx5InputMethod::Fcitx5InputMethod(std::shared_ptr<SessionBus> bus)
    : m_bus(std::move(bus))
{
}

Task<Result<Variant>> Fcitx5InputMethod::call(QByteArray method, Variant arguments)
{
    return m_bus->call(controller, std::move(method), std::move(arguments), callLimit);
}

/// Asked of the bus, because a call to fcitx5 itself would start it.
Task<Result<bool>> Fcitx5InputMethod::isRunning()
{
    const Result<Variant> reply =
        co_await m_bus->call(busDaemon, "NameHasOwner", Variant::of("(%s,)", controller.service), callLimit);
    if (!reply)
        co_return reply.error();
    co_return reply->at(0).number().value_or(0) != 0;
}

Task<Result<std::optional<InputMethodFramework::State>>> Fcitx5InputMethod::state()
{
    // Without fcitx5 there is nothing to ask the bus, which may be frozen. With it, a bus that does not answer in time
    // is an error, and nothing is typed.
    if (!runsInThisSession("fcitx5"))
        co_return std::optional<State>();
    const Result<bool> running = co_await isRunning();
    if (!running)
        co_return running.error();
    if (!*running)
        co_return std::optional<State>();
    const Result<std::optional<fcitx5::Context>> target = co_await waitForTheTarget();
    if (!target)
        co_return target.error();
    if (!*target)
        co_return std::optional<State>(State{.composes = true, .isFocused = false});

    // 0: no window has an input context, so no key passes through fcitx5.
    const Result<Variant> active = co_await call("State");
    if (!active)
        co_return active.error();
    if (active->at(0).number().value_or(0) == 0)
        co_return std::optional<State>();
    const Result<Variant> engine = co_await call("CurrentInputMethod");
    if (!engine)
        co_return engine.error();
    const QString name = engine->at(0).text();
    co_return std::optional<State>(
        State{.engine = name, .composes = fcitx5::composes(name), .relaysKeys = (*target)->frontend == "wayland"});
}

Task<Result<>> Fcitx5InputMethod::stepAside()
{
    const Result<std::optional<fcitx5::Context>> ready = co_await waitForTheTarget();
    if (!ready)
        co_return ready.error();
    const Result<Variant> reply = co_await call("Deactivate");
    co_return reply ? Result<>(Done{}) : reply.error();
}

Task<Result<>> Fcitx5InputMethod::restore(State state)
{
    const Result<std::optional<fcitx5::Context>> ready = co_await waitForTheTarget();
    if (!ready)
        co_return ready.error();
    const Result<Variant> reply = co_await call("SetCurrentIM", Variant::of("(%s,)", state.engine));
    if (!reply)
        co_return reply.error();
    const Result<Variant> now = co_await call("CurrentInputMethod");
    if (!now)
        co_return now.error();
    if (now->at(0).text() != state.engine)
        co_return Error{"fcitx5 kept " + now->at(0).text() + "."};
    co_return Done{};
}

/// Orv's own windows have input contexts too. Until the panel's has let go of the focus and the window behind it has
/// taken it, the controller would act on another than the one that gets the keys. A toolkit's module names a context
/// by the program; fcitx5 5.1 names one that the compositor serves by the window's app id, which is Orv's desktop file
/// name (measured on KWin 6.3: `local.orv.Orv` beside `org.kde.konsole`).
QStringList Fcitx5InputMethod::ownNames()
{
    QStringList self{QFileInfo(QCoreApplication::applicationFilePath()).fileName()};
    // fcitx5 5.0 leaves the contexts that the compositor serves unnamed: such a one is never Orv's.
    if (!QGuiApplication::desktopFileName().isEmpty())
        self.append(QGuiApplication::desktopFileName());
    return self;
}

Task<> Fcitx5InputMethod::waitUntilServing(quint64 window, std::chrono::milliseconds limit)
{
    // Qt's module asks for the context of a window as it first takes the focus, and lets keys through uncomposed until
    // the answer is in; a known window's context takes the focus before any key that follows. Called before the window
    // has the focus, so that the contexts that are there already are those of other windows.
    if (m_contextOfWindow.contains(window) || !qEnvironmentVariable("QT_IM_MODULE").startsWith("fcitx")
        || !runsInThisSession("fcitx5"))
        co_return;
    const QStringList self = ownNames();
    const QDeadlineTimer deadline(limit);
    std::optional<QStringList> before;
    while (!deadline.hasExpired()) {
        const Result<Variant> info = co_await call("DebugInfo");
        if (!info)
            co_return;
        const QStringList ready = fcitx5::readyContexts(info->at(0).text(), self);
        if (!before) {
            before = ready;
        } else if (const auto fresh =
                       std::ranges::find_if(ready, [&](const QString& context) { return !before->contains(context); });
                   fresh != ready.end()) {
            m_contextOfWindow.insert(window, *fresh);
            co_return;
        }
        co_await delay(5ms);
    }
    // Its context will have come by the next showing; a slow fcitx5 need not freeze the keyboard again.
    m_contextOfWindow.insert(window, QString());
    logLine("fcitx5 did not serve the window that a hot key opened in time: keys typed at once may pass uncomposed.");
}

Task<Result<std::optional<fcitx5::Context>>> Fcitx5InputMethod::waitForTheTarget()
{
    const QStringList self = ownNames();
    const QDeadlineTimer deadline(patienceWithFocus);
    while (true) {
        const Result<Variant> info = co_await call("DebugInfo");
        if (!info)
            co_return info.error();
        const std::optional<fcitx5::Context> focused = fcitx5::focusedContext(info->at(0).text());
        if (focused && !self.contains(focused->program))
            co_return focused;
        if (deadline.hasExpired()) {
            if (focused)
                co_return Error{"fcitx5 still gives the keys to Orv's own window."};
            co_return std::optional<fcitx5::Context>(); // The focused window does not use fcitx5.
        }
        co_await delay(10ms);
    }
}

} // namespace orv
