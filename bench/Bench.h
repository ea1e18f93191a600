#pragma once

#include "Support/EndToEnd.h"

namespace orv {

/// Something measured, in milliseconds unless it says otherwise.
struct Figure {
    QString name;
    double value = 0;
    QString unit = "ms";
};

/// Prints the figure, and fails the benchmark when it is over `limit`.
void report(const Figure& figure, std::optional<double> limit = {});
/// Prints both and their ratio, and fails the benchmark when that is over `ratioLimit`.
void report(const Figure& figure, const Figure& baseline, std::optional<double> ratioLimit = {});

double median(int runs, const std::function<double()>& measure);
double millisecondsFor(const std::function<void()>& work);
/// Like `waitUntil`, but it looks often enough to be timed, and runs no event loop.
void spinUntil(const QString& what, const std::function<bool()>& condition);

/// A line of the process's status, such as "VmRSS" or its peak "VmHWM", in megabytes.
double megabytesOf(pid_t process, const QString& field = "VmRSS");
/// How often any of its threads has been given a processor so far.
qint64 wakeUpsOf(pid_t process);

/// How many milliseconds the main thread has run so far; nothing while it is running.
std::optional<double> workDoneByRestingThread(pid_t process);
/// The most work that the main thread does between two rests in the half second after `cause`. It rests after every
/// frame that it finishes in time, and frames that it does not finish in time add up.
double slowestFrame(pid_t process, const std::function<void()>& cause);

/// Orv as it runs for a user without a screen reader, and the measures that need its desktop.
class Bench : public EndToEndTest {
protected:
    Bench();

    /// From `cause` until something is painted in the middle column of the screen.
    double timeToFirstPixel(const std::function<void()>& cause);
    /// From the hot key to the first pixel of the window, which Escape then closes.
    double timeToShow(const QString& hotKey, const QString& title);
    /// `rofi -dmenu`, from its start to its first pixel.
    Figure rofiBaseline();
    /// Reports the first and the later showings of a panel against `rofiBaseline`. It starts Orv, and leaves it
    /// running.
    void reportShowing(const QString& hotKey, const QString& title);

    /// Waits for Orv to come to rest, then counts its wake-ups.
    qint64 idleWakeUps(std::chrono::seconds duration);

private:
    [[nodiscard]] QImage middleColumn();
    void waitForBareScreen();

    QImage m_bareColumn;
};

} // namespace orv
