#include "Core/Service/ClipboardImage.h"
#include "Support/Desktop/Browser.h"
#include "Support/Desktop/OrvApp.h"
#include "Support/Desktop/Probe.h"
#include "Support/Desktop/WaylandSession.h"
#include "Support/StandInService.h"

#include <QPainter>

namespace orv {
namespace {

constexpr auto link = "https://files.invalid/i/7f3a";
constexpr auto text = "text/plain;charset=utf-8";

struct Compositor {
    const char* name;
    std::unique_ptr<WaylandSession> (*start)();
};

/// Orv on a real Wayland desktop, with a native terminal in front.
struct WaylandFlows : testing::TestWithParam<Compositor> {
    std::unique_ptr<WaylandSession> session = GetParam().start();
    VirtualDesktop& desktop = session->desktop();
    StandInService server;
    OrvApp app{desktop};

    enum class Welcome { Close, KeepOpen };

    void startAndPress(const QString& key, const QString& id, const std::function<bool()>& hasReacted,
                       Welcome welcome = Welcome::Close)
    {
        server.answer("/v1/images", CannedReply::json({{"url", link}}));
        app.environment.insert(server.settings());
        app.isAccessible = false;
        app.start();
        // Where the desktop can remember the consent for the keyboard, Orv asks for it at each start until it has it.
        // The user closes that, and agrees when Orv first types.
        if (session->remembersKeyboardConsent()) {
            waitUntil("Orv asks for the keyboard", shows("Welcome"));
            if (welcome == Welcome::Close)
                desktop.closeWindow("Welcome");
        }
        bindAndPress(key, id, hasReacted);
    }

    void bindAndPress(const QString& key, const QString& id, const std::function<bool()>& hasReacted)
    {
        session->bindHotKey(key, id);
        // Not every desktop tells when a new binding is in force.
        waitUntil("the hot key works", [&] {
            session->press("ctrl+alt+" + key);
            return eventually(hasReacted, 8s);
        });
    }

    /// Waits until the panel has shown and can take keys.
    void waitForPanel(const QString& title)
    {
        desktop.waitForWindow(title);
        session->waitForKeyboardOnXwayland();
    }

    std::function<bool()> shows(const QString& title)
    {
        return [this, title] { return desktop.window(title).has_value(); };
    }

    void SetUp() override { session->openTerminal(); }
};

TEST_P(WaylandFlows, ASavedCommandIsTypedExactly)
{
    session->setClipboard("kept", text);
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("echo \"é→中😀\""));
    startAndPress("Return", "frequent-clis", shows("Frequent CLIs"));
    waitForPanel("Frequent CLIs");
    const QString earlyPresses = session->received();
    session->press("g Return");
    session->allowKeyboard();
    EXPECT_TRUE(session->receives(earlyPresses + "echo \"é→中😀\"\n"));
    EXPECT_TRUE(session->clipboardHolds("kept", text));

    session->press("ctrl+alt+Return");
    waitForPanel("Frequent CLIs");
    session->press("o t Return");
    EXPECT_TRUE(session->receives(earlyPresses + "echo \"é→中😀\"\ntrue\n"));

    // A second paste once freed what the keyboard typed with, and its Return never came.
    session->press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    session->press("g Return");
    EXPECT_TRUE(session->receives(earlyPresses + "echo \"é→中😀\"\ntrue\necho \"é→中😀\"\n"));
}

/// The welcome that asks for the keyboard at each start stands above the terminal, and GNOME and KWin 6.3 give it the
/// keyboard when a palette closes. The command is copied then, and said so, and not typed into the welcome. KWin 6.7
/// gives the keyboard back to the terminal, and the command is typed there.
TEST_P(WaylandFlows, ACommandIsNotTypedIntoTheWelcomeButCopied)
{
    if (!session->remembersKeyboardConsent())
        GTEST_SKIP() << "Orv asks at each start only where the portal can remember the consent.";
    session->setClipboard("kept", text);
    app.seed("FrequentCLIs/commands.json", commandsEndingWith("echo typed"));
    startAndPress("Return", "frequent-clis", shows("Frequent CLIs"), Welcome::KeepOpen);
    waitForPanel("Frequent CLIs");
    const QString earlyPresses = session->received();
    session->press("g Return");
    session->allowKeyboard();
    const auto isTyped = [&] { return session->received() == earlyPresses + "echo typed\n"; };
    const auto isCopied = [&] { return app.log().contains("a window of Orv's own had the keyboard"); };
    waitUntil("the command is typed into the terminal or copied", [&] { return isTyped() || isCopied(); });
    if (isCopied()) {
        EXPECT_TRUE(session->clipboardHolds("echo typed", text));
        EXPECT_EQ(session->received(), earlyPresses);
    } else {
        EXPECT_TRUE(session->clipboardHolds("kept", text));
    }
}

TEST_P(WaylandFlows, HotKeysStayBoundAcrossARestart)
{
    startAndPress("Return", "frequent-clis", shows("Frequent CLIs"));
    desktop.waitForWindow("Frequent CLIs");
    desktop.closeWindow("Frequent CLIs");

    // A desktop that asked the first time has remembered the answer: nothing is agreed to again.
    app.restart();
    if (session->remembersKeyboardConsent()) {
        waitUntil("Orv asks for the keyboard", shows("Welcome"));
        desktop.closeWindow("Welcome");
    }
    bindAndPress("Return", "frequent-clis", shows("Frequent CLIs"));
    desktop.waitForWindow("Frequent CLIs");
}

TEST_P(WaylandFlows, ACommandIsTypedExactlyUnderEachLayout)
{
    const QString command = "echo yz/-";
    // The only one, so that Return picks it whatever the letters of the layout.
    const QJsonObject entry{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                            {"title", "Greeting"},
                            {"command", command},
                            {"pressReturn", true}};
    app.seed("FrequentCLIs/commands.json", QJsonDocument(QJsonArray{entry}).toJson());
    startAndPress("Return", "frequent-clis", shows("Frequent CLIs"));
    waitForPanel("Frequent CLIs");
    // On a busy machine KWin lost the Escape that was pressed as soon as the panel had the focus, and it stayed open.
    waitUntil("Escape closes it", [&] {
        session->press("Escape");
        return eventually(std::not_fn(shows("Frequent CLIs")), 2s);
    });

    const std::tuple<const char*, bool, QString> layouts[] = {{"de", false, "z"}, {"ru", true, "Н"}};
    bool hasAsked = false;
    for (const auto& [layout, isCapsLocked, y] : layouts) {
        SCOPED_TRACE(layout);
        session->useLayout(layout, isCapsLocked);
        // The user's own keys follow the layout.
        waitUntil("the layout is in force", [&] {
            const QString before = session->received();
            session->press("y");
            return eventually([&] { return session->received() == before + y; }, 2s);
        });
        const QString typedBefore = session->received();
        session->press("ctrl+alt+Return");
        waitForPanel("Frequent CLIs");
        session->press("Return");
        if (!std::exchange(hasAsked, true))
            session->allowKeyboard();
        EXPECT_TRUE(session->receives(typedBefore + command + '\n'));
    }
}

TEST_P(WaylandFlows, ACopiedImageIsUploaded)
{
    const QByteArray png = *encodedAsPNG(testPattern({640, 480}));
    session->setClipboard(png, "image/png");
    startAndPress("u", "uplink", [this] { return !server.requests("/v1/images").isEmpty(); });

    EXPECT_EQ(server.awaitRequest("/v1/images").part("file").data, png);
    EXPECT_TRUE(session->clipboardHolds(link, text));
}

TEST_P(WaylandFlows, ARegionIsCaptured)
{
    if (const std::optional<QString> why = session->cannotTakeScreenshots())
        GTEST_SKIP() << qPrintable(*why);
    session->reserveScreenshots();
    // Before any overlay or question of the desktop's dims the screen.
    const QColor shownTerminal = session->shownTerminalColour();
    app.seed("Uplink/settings.json", R"({"source":"liveSelection"})");
    startAndPress("u", "uplink", [this] { return desktop.window("Select a Region") || session->allowScreenshots(); });
    waitUntil("the overlay is up", shows("Select a Region"));
    waitUntil("Escape cancels", [this] {
        session->press("Escape");
        return eventually(std::not_fn(shows("Select a Region")), 2s);
    });

    session->press("ctrl+alt+u");
    waitUntil("the overlay is up again", shows("Select a Region"));
    EXPECT_EQ(desktop.window("Select a Region")->area, QRect(QPoint(), WaylandSession::screenSize));
    // With the compositor's own pointer, as a person drags: one that only Xwayland knows may not reach the overlay
    // as a person's does (sway 1.12).
    session->dragOverXwayland({200, 450}, {500, 650});

    QImage terminal(300, 200, QImage::Format_RGB32);
    terminal.fill(shownTerminal);
    QImage captured = QImage::fromData(server.awaitRequest("/v1/images").part("file").data);
    ASSERT_EQ(captured.size(), terminal.size());
    // Where the drag let go, the desktop may draw its pointer into the picture (sway 1.7 and KWin do); a cursor's
    // size at that corner is left out.
    QPainter(&captured).fillRect(QRect(QPoint(300 - 32, 200 - 32), QSize(32, 32)), shownTerminal);
    EXPECT_EQ(captured.convertToFormat(QImage::Format_RGB32), terminal)
        << qPrintable(captured.pixelColor(0, 0).name() + " for " + shownTerminal.name());
    EXPECT_TRUE(comesTrue(
        [this] { return session->savedScreenshots().isEmpty(); },
        [this] { return "the portal's pictures are still there: " + session->savedScreenshots().join(' '); }));
}

TEST_P(WaylandFlows, ASelectionIsReplaced)
{
    constexpr auto picker = "Transform selected text";
    const auto rewrite = [](const QString& result) { return CannedReply::json({{"text", result}}); };
    server.answerInTurn("/v1/text", {rewrite("Ünï 🎉 line"), rewrite("two\nlines")});
    app.seed("AITextTransform/settings.json", R"({"output":"replace"})");
    session->setClipboard("kept", text);
    session->openEditor("teh cafe\nafter\n");
    session->press("shift+End");
    // Where the desktop asks first, the tool only asks, and the user presses the key again once they have agreed.
    startAndPress("backslash", "ai-text-transform", [&] {
        session->allowKeyboardIfAsked();
        return shows(picker)();
    });
    waitForPanel(picker);
    session->press("Return");
    session->waitForPaste(); // Saving takes keys too.
    EXPECT_TRUE(session->editorHolds("Ünï 🎉 line\nafter\n"));
    EXPECT_EQ(server.awaitRequest("/v1/text").body, R"({"action":"improve","text":"teh cafe"})");
    EXPECT_TRUE(session->clipboardHolds("kept", text));

    // Lines are pasted only where the desktop tells that the editor, and not a terminal, which would run them, has the
    // focus.
    session->press("Down Home shift+End");
    session->press("ctrl+alt+backslash");
    waitForPanel(picker);
    session->press("Return");
    if (session->tellsTheFocus()) {
        session->waitForPaste();
        EXPECT_TRUE(session->editorHolds("Ünï 🎉 line\ntwo\nlines\n"));
        EXPECT_TRUE(session->clipboardHolds("kept", text));
    } else {
        EXPECT_TRUE(session->clipboardHolds("two\nlines", text));
        EXPECT_TRUE(session->editorHolds("Ünï 🎉 line\nafter\n"));
    }
}

TEST_P(WaylandFlows, ChromiumGetsASavedCommandAndARewriteExactly)
{
    const QString command = "echo \"é→中😀\"";
    const QString lines = "i has cat\nafter";
    server.answer("/v1/text", CannedReply::json({{"text", "I have a cat 🐈"}}));
    app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
    app.seed("AITextTransform/settings.json", R"({"output":"replace"})");
    session->setClipboard("kept", text);
    Browser browser(desktop, Browser::Platform::Wayland, lines);

    startAndPress("Return", "frequent-clis", shows("Frequent CLIs"));
    waitForPanel("Frequent CLIs");
    const QString early = browser.text().chopped(lines.size()); // Whatever the presses before the binding did.
    session->press("g Return");
    session->allowKeyboard();
    EXPECT_TRUE(browser.holds(early + command + '\n' + lines));
    EXPECT_TRUE(session->clipboardHolds("kept", text));

    browser.waitForFocus();
    session->press("shift+End");
    bindAndPress("backslash", "ai-text-transform", shows("Transform selected text"));
    waitForPanel("Transform selected text");
    session->press("Return");
    EXPECT_TRUE(browser.holds(early + command + "\nI have a cat 🐈\nafter"));
    EXPECT_EQ(server.awaitRequest("/v1/text").body, R"({"action":"improve","text":"i has cat"})");
    EXPECT_TRUE(session->clipboardHolds("kept", text));
}

/// The two large desktops are installed, and tested, only by `scripts/test --desktops`.
std::vector<Compositor> compositors()
{
    std::vector<Compositor> list{{"Sway", WaylandSession::startSway}};
    if (qEnvironmentVariableIsSet("ORV_TEST_DESKTOPS"))
        list.insert(
            list.end(),
            {{"KWin", [] { return WaylandSession::startKWin(); }}, {"GnomeShell", WaylandSession::startGnomeShell}});
    return list;
}
INSTANTIATE_TEST_SUITE_P(Desktops, WaylandFlows, testing::ValuesIn(compositors()),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace orv
