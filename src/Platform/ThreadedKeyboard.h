#pragma once

#include "Platform/Keystrokes.h"

#include <QThreadPool>

#include <functional>
#include <stop_token>

namespace orv {

/// A keyboard whose keys are pressed by a blocking function, one request after another on a thread of its own.
class ThreadedKeyboard : public Keyboard {
public:
    using Presser = std::function<Result<>(const Keystrokes& strokes, std::stop_token stop)>;

    explicit ThreadedKeyboard(Presser presser);
    ~ThreadedKeyboard() override;

    Task<Result<>> type(QString text) override;
    Task<Result<>> press(Command command) override;
    Task<Result<>> press(Keystrokes strokes);

private:
    Task<Result<>> send(Result<Keystrokes> strokes);
    void stop();

    Presser m_presser;
    std::stop_source m_stop;
    QThreadPool m_thread;
};

} // namespace orv
