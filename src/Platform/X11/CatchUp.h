#pragma once

#include "Platform/X11/Connection.h"

/// Ways to learn that other clients have dealt with the events sent to them so far. Each blocks, so none is for the
/// main thread or Qt's connection.
namespace orv::x11 {

/// Whether the window's application reads its events at all: it answers a ping within `limit` where it takes one, and
/// otherwise its process is not stopped. Cheaper than `answers`, for before any key is sent.
[[nodiscard]] bool isReading(Connection& connection, xcb_window_t window, std::chrono::milliseconds limit);

/// Waits until the window's application has read the events sent to it so far. False when it does not within `limit`:
/// it is stopped, hangs or is gone.
[[nodiscard]] bool answers(Connection& connection, xcb_window_t window, std::chrono::milliseconds limit);

/// Waits until the window's application has dealt with the keys sent to it so far, and so has every input method
/// server that it may have handed them to and got them back from. False when the application does not within `limit`;
/// through an input method they take longer the more keys are on their way.
[[nodiscard]] bool waitForClient(Connection& connection, xcb_window_t window,
                                 std::chrono::milliseconds limit = std::chrono::seconds(5));

/// Whether an input method server offers itself over XIM, through which an application's keys may take a detour.
[[nodiscard]] bool hasInputMethodServer(Connection& connection);

/// The process on this machine that made the window, as the X server knows it; none for a client on another machine.
[[nodiscard]] std::optional<quint32> processBehind(Connection& connection, xcb_window_t window);

void waitForWindowManager(Connection& connection);

/// Waits while any of the processes behind the windows is busy, as far as that can be told.
void waitUntilIdle(Connection& connection, const QList<xcb_window_t>& windows, std::chrono::milliseconds limit);

} // namespace orv::x11
