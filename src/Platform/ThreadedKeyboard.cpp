#include "Platform/ThreadedKeyboard.h"

namespace orv {

ThreadedKeyboard::ThreadedKeyboard(Presser presser)
    : m_presser(std::move(presser))
{
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(0);
    // Quitting in the middle of a text must not leave the user with a changed keymap or a key held down.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &m_thread, [this] { stop(); });
}

ThreadedKeyboard::~ThreadedKeyboard()
{
    stop();
}

void ThreadedKeyboard::stop()
{
    m_stop.request_stop();
    m_thread.waitForDone();
}

Task<Result<>> ThreadedKeyboard::type(QString text)
{
    return send(keystrokesFor(std::move(text)));
}

Task<Result<>> ThreadedKeyboard::press(Command command)
{
    return send(keystrokesFor(command));
}

Task<Result<>> ThreadedKeyboard::press(Keystrokes strokes)
{
    return send(std::move(strokes));
}

Task<Result<>> ThreadedKeyboard::send(Result<Keystrokes> strokes)
{
    if (!strokes)
        co_return strokes.error();
    if (strokes->empty())
        co_return Done{};

    const auto outcome = std::make_shared<Result<>>(Done{});
    QFuture<void> pressed = QtConcurrent::run(
        &m_thread, [this, outcome, keys = *strokes] { *outcome = m_presser(keys, m_stop.get_token()); });
    co_await pressed;
    co_return *outcome;
}

} // namespace orv
