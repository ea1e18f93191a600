#include "Bench.h"

#include <QTest>

#include <fstream>
#include <iostream>
#include <thread>

namespace orv {

namespace {

QString format(const Figure& figure)
{
    return QString("%1 %2").arg(figure.value, 0, 'f', 1).arg(figure.unit);
}

void print(const Figure& figure, const QString& comparison, double judged, std::optional<double> limit)
{
    QString line = QString("%1 %2  %3").arg(figure.name, -46).arg(format(figure), 14).arg(comparison);
    if (limit)
        line += QString("(limit %1) %2").arg(*limit).arg(judged <= *limit ? "ok" : "OVER");
    std::cout << line.toStdString() << std::endl;
    EXPECT_LE(judged, limit.value_or(judged)) << figure.name.toStdString();
}

qint64 statusField(const QString& statusFile, const QString& field)
{
    std::ifstream status(statusFile.toStdString());
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field.toStdString() + ':'))
            return std::stoll(line.substr(field.size() + 1));
    }
    return 0;
}

/// Lets the work that follows an action end, so that it is not counted towards the next one.
void rest()
{
    QTest::qWait(400);
}

} // namespace

void report(const Figure& figure, std::optional<double> limit)
{
    print(figure, {}, figure.value, limit);
}

void report(const Figure& figure, const Figure& baseline, std::optional<double> ratioLimit)
{
    const double ratio = figure.value / baseline.value;
    print(figure, QString("%1 × %2's %3 ").arg(ratio, 0, 'f', 2).arg(baseline.name, format(baseline)), ratio,
          ratioLimit);
}

double median(int runs, const std::function<double()>& measure)
{
    std::vector<double> values(runs);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    return values[runs / 2];
}

double millisecondsFor(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void spinUntil(const QString& what, const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(patience); !condition(); std::this_thread::sleep_for(200us)) {
        if (deadline.hasExpired())
            abandon("Waited in vain until " + what);
    }
}

double megabytesOf(pid_t process, const QString& field)
{
    return static_cast<double>(statusField(QString("/proc/%1/status").arg(process), field)) * 1024 / 1e6;
}

qint64 wakeUpsOf(pid_t process)
{
    const QDir threads(QString("/proc/%1/task").arg(process));
    qint64 count = 0;
    for (const QString& thread : threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const char* field : {"voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"})
            count += statusField(threads.filePath(thread + "/status"), field);
    }
    return count;
}

std::optional<double> workDoneByRestingThread(pid_t process)
{
    const std::string folder = "/proc/" + std::to_string(process);
    std::string id, name, state;
    double nanoseconds = 0;
    std::ifstream(folder + "/stat") >> id >> name >> state;
    std::ifstream(folder + "/schedstat") >> nanoseconds;
    return state == "S" ? std::optional(nanoseconds / 1e6) : std::nullopt;
}

double slowestFrame(pid_t process, const std::function<void()>& cause)
{
    std::optional<double> atLastRest;
    spinUntil("it rests", [&] { return (atLastRest = workDoneByRestingThread(process)).has_value(); });
    cause();

    double slowest = 0;
    std::optional<double> previous;
    for (const QDeadlineTimer end(500ms); !end.hasExpired(); std::this_thread::sleep_for(500us)) {
        const std::optional<double> now = workDoneByRestingThread(process);
        if (now && now == previous)
            slowest = std::max(slowest, *now - *std::exchange(atLastRest, now));
        previous = now;
    }
    spinUntil("it rests", [&] { return (previous = workDoneByRestingThread(process)).has_value(); });
    return std::max(slowest, *previous - *atLastRest);
}

Bench::Bench()
{
    app.isAccessible = false;

    // A colour that no window has.
    QImage wallpaper(1, 1, QImage::Format_RGB32);
    wallpaper.fill(0x00a86b);
    desktop.setWallpaper(wallpaper);
    m_bareColumn = middleColumn();
}

QImage Bench::middleColumn()
{
    const QRect screen = desktop.display().bounds();
    return desktop.display().pixels({screen.center().x(), 0, 1, screen.height()});
}

void Bench::waitForBareScreen()
{
    waitUntil("the screen is bare", [this] { return middleColumn() == m_bareColumn; });
    rest();
}

double Bench::timeToFirstPixel(const std::function<void()>& cause)
{
    // Black does not count: it is what the server and the window manager put there before the program paints.
    const auto isPainted = [this] {
        const QImage column = middleColumn();
        for (int y = 0; y < column.height(); ++y) {
            if (column.pixel(0, y) != m_bareColumn.pixel(0, y) && column.pixel(0, y) != qRgb(0, 0, 0))
                return true;
        }
        return false;
    };
    waitForBareScreen();
    return millisecondsFor([&] {
        cause();
        spinUntil("something is painted", isPainted);
    });
}

double Bench::timeToShow(const QString& hotKey, const QString& title)
{
    const double time = timeToFirstPixel([&] { desktop.press(hotKey); });
    desktop.waitForKeyboardIn(title);
    desktop.press("Escape");
    desktop.waitForWindowToClose(title);
    return time;
}

Figure Bench::rofiBaseline()
{
    const auto once = [this] {
        std::optional<Process> rofi;
        return timeToFirstPixel([&] {
            rofi.emplace(desktop.sandbox(), QStringList{"rofi", "-dmenu"}, desktop.environment, "one\ntwo\nthree\n");
        });
    };
    return {"rofi -dmenu", median(9, once)};
}

void Bench::reportShowing(const QString& hotKey, const QString& title)
{
    const Figure rofi = rofiBaseline();
    const auto show = [&] { return timeToShow(hotKey, title); };
    const auto showFirst = [&] {
        app.restart();
        rest();
        return show();
    };

    app.start();
    report({title + ": first showing", median(5, showFirst)}, rofi, 1);
    report({title + ": hot key to first pixel", median(15, show)}, rofi, 0.5);
}

qint64 Bench::idleWakeUps(std::chrono::seconds duration)
{
    const auto countFor = [this](std::chrono::milliseconds time) {
        const qint64 before = wakeUpsOf(app.process().id());
        QTest::qWait(static_cast<int>(time.count()));
        // A thread that ends takes its count with it.
        return std::abs(wakeUpsOf(app.process().id()) - before);
    };
    std::ignore = eventually([&] { return countFor(2s) == 0; });
    return countFor(duration);
}

} // namespace orv
