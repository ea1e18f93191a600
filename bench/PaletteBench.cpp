#include "Bench.h"

#include "Core/Storage/Json.h"

#include <QJsonArray>
#include <QJsonObject>

namespace orv {
namespace {

TEST_F(Bench, Palette)
{
    reportShowing("ctrl+alt+Return", "Frequent CLIs");
}

TEST_F(Bench, Boilerplates)
{
    reportShowing("ctrl+alt+n", "Boilerplates");
}

TEST_F(Bench, Feedback)
{
    reportShowing("ctrl+alt+b", "Feedback");
}

/// The work that each key of a filter typed and taken back again costs the program, the median of them.
double keystroke(VirtualDesktop& desktop, pid_t program)
{
    QList<double> frames;
    const QString typed = "service-42";
    for (const QChar character : typed)
        frames.append(slowestFrame(program, [&] { desktop.type(character); }));
    for (qsizetype left = typed.size(); left > 0; --left)
        frames.append(slowestFrame(program, [&] { desktop.press("BackSpace"); }));
    std::ranges::sort(frames);
    return frames[frames.size() / 2];
}

TEST_F(Bench, FilteringSavedCommands)
{
    for (const int count : {1'000, 10'000}) {
        QJsonArray commands;
        QByteArray lines;
        for (int number = 0; number < count; ++number) {
            const QString title = QString("Restart service %1").arg(number);
            const QString command = QString("kubectl rollout restart deployment/service-%1").arg(number);
            commands.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                        {"title", title},
                                        {"command", command},
                                        {"pressReturn", false}});
            lines += (title + "  " + command + '\n').toUtf8();
        }

        std::optional<Process> rofi;
        std::ignore = timeToFirstPixel([&] {
            rofi.emplace(desktop.sandbox(), QStringList{"rofi", "-dmenu"}, desktop.environment, lines);
        });
        const Figure theirs{"rofi -dmenu", keystroke(desktop, rofi->id())};
        desktop.press("Escape");
        rofi->wait();

        app.seed("FrequentCLIs/commands.json", printJson(commands));
        app.start();
        desktop.press("ctrl+alt+Return");
        desktop.waitForWindow("Frequent CLIs");
        // Not yet as quick as rofi's: each key lays the visible rows out anew.
        report({QString("A filter keystroke among %L1 commands").arg(count), keystroke(desktop, app.process().id())},
               theirs);
        desktop.press("Escape");
        app.quit();
    }
}

} // namespace
} // namespace orv
