#include "Support/Desktop/Browser.h"
#include "Support/Desktop/Probe.h"
#include "Support/EndToEnd.h"
#include "Support/StandInService.h"

namespace orv {
namespace {

const QString command = "echo \"é→中😀\" && cd ~/Zy";

/// Orv typing into a text area of Chromium, on X11.
struct ChromiumOnX11 : EndToEndTest {
    StandInService server;

    ChromiumOnX11()
    {
        app.environment.insert(server.settings());
        app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
        app.seed("AITextTransform/settings.json", R"({"output":"replace"})");
    }
};

TEST_F(ChromiumOnX11, GetsASavedCommandAndARewriteExactly)
{
    server.answer("/v1/text", CannedReply::json({{"text", "I have a cat 🐈 — «ça va»"}}));
    Browser browser(desktop, Browser::Platform::X11, "i has cat\nafter");
    app.start();

    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("g r e e Return");
    EXPECT_TRUE(browser.holds(command + "\ni has cat\nafter"));

    browser.waitForFocus();
    desktop.press("shift+End");
    desktop.press("ctrl+alt+backslash");
    desktop.waitForWindow("Transform selected text");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("Selection transformed"));
    EXPECT_TRUE(browser.holds(command + "\nI have a cat 🐈 — «ça va»\nafter"));
    EXPECT_EQ(server.awaitRequest("/v1/text").body, R"({"action":"improve","text":"i has cat"})");
}

TEST_F(ChromiumOnX11, IsNotTypedWhatItWouldTakeForDeadKeysButGetsItCopied)
{
    const QString misread = "echo ﹐y mail＠host"; // A grave accent over the y, and a Compose sequence.
    app.seed("FrequentCLIs/commands.json", commandsEndingWith(misread));
    desktop.setClipboard("kept");
    Browser browser(desktop, Browser::Platform::X11, "before");
    app.start();

    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("g r e e Return");
    EXPECT_TRUE(app.sees("Couldn't type the command — copied it instead"));
    EXPECT_TRUE(eventually([&] { return desktop.clipboard() == misread; }));
    EXPECT_TRUE(browser.holds("before"));
}

} // namespace
} // namespace orv
