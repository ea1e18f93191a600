#include "Support/EndToEnd.h"

#include <QDir>
#include <QJsonDocument>
#include <QRegularExpression>

namespace orv {
namespace {

using Shell = EndToEndTest;

TEST_F(Shell, AnswersWithoutADisplay)
{
    desktop.environment.remove("DISPLAY");

    const auto version = app.runAgain({"--version"});
    EXPECT_EQ(version->wait(), 0);
    EXPECT_TRUE(version->output().startsWith("Orv "));
    const QString help = app.runAgain({"--help"})->output();
    EXPECT_TRUE(help.startsWith("Usage: orv"));
    // The manual page lists the same options.
    QFile page(PACKAGING_FOLDER "/orv.1.in");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    static const QRegularExpression option("^  --([a-z]+)", QRegularExpression::MultilineOption);
    int options = 0;
    for (const QRegularExpressionMatch& match : option.globalMatch(help)) {
        ++options;
        EXPECT_TRUE(manual.contains(QRegularExpression(R"(\n\.BI? \\-\\-)" + match.captured(1) + R"(\b)")))
            << match.captured(1).toStdString();
    }
    EXPECT_EQ(options, 3);

    const auto start = app.runAgain();
    EXPECT_EQ(start->wait(), 1);
    EXPECT_THAT(start->errors().toStdString(), testing::MatchesRegex("orv: [^\n]*[Dd]isplay[^\n]*\n"));
}

TEST_F(Shell, StartingItAgainOpensTheMenuWhoseSearchLeadsBackToTheUsersWindow)
{
    Terminal terminal(desktop);
    app.start();
    // There is no tray, and whoever started it from a terminal is told how to reach it.
    const QString hint = "No tray shows Orv's icon: start orv again to open its menu window.";
    EXPECT_TRUE(app.logs(hint));

    EXPECT_EQ(app.runAgain()->wait(), 0);
    desktop.waitForWindow("Orv Menu");
    desktop.type(" FREQ");
    desktop.press("Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("Up Return");
    EXPECT_TRUE(terminal.receives("codex --yolo"));

    app.runAgain();
    desktop.waitForWindow("Orv Menu");
    app.click("Quit");
    app.waitForExit();
    EXPECT_EQ(app.log().count(hint), 1);
}

TEST_F(Shell, MovesAnOlderDataFolderBeforeAnythingIsReadOrMade)
{
    const QDir dataHome(QFileInfo(app.data()).path());
    writeFile(dataHome.filePath("ZadoVozirForMac/app-settings.json"), R"({"toastDuration":42})");
    writeFile(dataHome.filePath("ZadoVozirForMac/settings.json"),
              QJsonDocument(std::exchange(app.settings, {})).toJson());
    writeFile(dataHome.filePath("Trellkit/app-settings.json"), "{}");
    app.start();

    desktop.press("ctrl+alt+comma");
    desktop.waitForWindow("Settings");
    app.click("Notifications");
    EXPECT_TRUE(app.sees("42s"));
    EXPECT_FALSE(dataHome.exists("ZadoVozirForMac"));
    EXPECT_TRUE(dataHome.exists("Trellkit"));
}

} // namespace
} // namespace orv
