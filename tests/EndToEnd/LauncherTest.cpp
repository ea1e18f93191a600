#include "Support/EndToEnd.h"

namespace orv {
namespace {

const QString title = "Tool Launcher";

class Launcher : public EndToEndTest {
protected:
    void open()
    {
        desktop.press("ctrl+alt+space");
        desktop.waitForWindow(title);
    }

    /// Whether the window manager keeps the launcher out of the taskbar and the pager, as it does every panel.
    testing::AssertionResult isOffTheTaskbar()
    {
        const auto states = [&] {
            const std::optional<XWindow> window = desktop.window(title);
            return window
                ? QString::fromUtf8(desktop.run({"xprop", "-id", QString::number(window->id), "_NET_WM_STATE"}))
                : QString("no launcher");
        };
        return comesTrue(
            [&] {
                const QString shown = states();
                return shown.contains("_NET_WM_STATE_SKIP_TASKBAR") && shown.contains("_NET_WM_STATE_SKIP_PAGER");
            },
            states);
    }

    static Named tile(const QString& name) { return Named(name).exactly().in(title); }
    testing::AssertionResult selects(const QString& name) { return app.sees(tile(name), &SeenElement::isSelected); }

    /// Whether the tool stands in that place of the first page, counted from 1.
    testing::AssertionResult standsAt(const QString& name, int place)
    {
        return app.sees(tile(name), [place](const SeenElement& seen) {
            const QPoint offset = seen.area.center() - seen.viewport.topLeft();
            return seen.viewport.contains(seen.area.center())
                && offset.y() * 3 / seen.viewport.height() * 3 + offset.x() * 3 / seen.viewport.width() + 1 == place;
        });
    }
};

TEST_F(Launcher, FiltersLaunchesComesBackAndTypesIntoTheWindowThatTheUserWasIn)
{
    Terminal other(desktop);
    Terminal terminal(desktop);
    app.start();

    open();
    desktop.press("ctrl+Right");
    desktop.type("freq");
    EXPECT_TRUE(app.doesNotSee(tile("Image to URL")));
    desktop.press("Return");
    desktop.waitForWindow("Frequent CLIs");

    desktop.press("Escape");
    desktop.waitForWindow(title);
    EXPECT_TRUE(app.sees("Search tools…"));
    EXPECT_TRUE(selects("Frequent CLIs"));

    desktop.press("2");
    desktop.waitForWindow("Frequent CLIs");
    desktop.type("codex");
    desktop.press("Return");
    EXPECT_TRUE(terminal.receives("codex --yolo"));
    EXPECT_EQ(other.received(), "");
}

TEST_F(Launcher, ClosesByItsHotKeyOrOnLosingTheKeyboardAndYieldsToAnOpenPanel)
{
    Terminal terminal(desktop);
    app.start();

    EXPECT_EQ(app.runAgain({"--press", "launcher"})->errors(), "");
    desktop.waitForWindow(title);
    EXPECT_TRUE(isOffTheTaskbar());
    desktop.press("ctrl+alt+space");
    desktop.waitForWindowToClose(title);
    terminal.waitForFocus();

    // The window manager forgets a window's states when it hides.
    open();
    EXPECT_TRUE(isOffTheTaskbar());
    terminal.focus();
    desktop.waitForWindowToClose(title);

    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("ctrl+alt+space");
    desktop.type("zz");
    EXPECT_TRUE(app.sees("No matching commands"));
    EXPECT_FALSE(desktop.window(title));
}

TEST_F(Launcher, EveryKeyTypedAtOnceAfterItsHotKeyIsItsOwn)
{
    Terminal terminal(desktop);
    app.start();

    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE(run);
        desktop.press("ctrl+alt+space f r e q");
        ASSERT_TRUE(app.sees(Named("freq").exactly().in(title)));
        desktop.press("ctrl+alt+space");
        desktop.waitForWindowToClose(title);
        terminal.waitForFocus();
        ASSERT_EQ(terminal.received(), "");
    }
}

TEST_F(Launcher, OpensOverTheMenuWindow)
{
    app.start();
    app.runAgain();
    desktop.waitForWindow("Orv Menu");
    open();
    EXPECT_TRUE(app.sees(tile("Frequent CLIs")));
}

TEST_F(Launcher, AnOrderMadeByKeysSurvivesARestart)
{
    app.start();
    open();
    desktop.press("ctrl+Down ctrl+e Right Right p Right 9 Return");
    EXPECT_TRUE(standsAt("Image to URL", 9));

    app.restart();
    open();
    EXPECT_TRUE(standsAt("Ask AI", 1));
    EXPECT_EQ(app.find(tile("Ask AI")).description, "Pinned to the front of the grid");
    EXPECT_TRUE(standsAt("Frequent CLIs", 3));
    EXPECT_TRUE(standsAt("Image to URL", 9));
}

TEST_F(Launcher, AnOrderMadeByDraggingSurvivesARestartAsDoesItsOwnPlace)
{
    app.start();
    open();
    const QPoint before = desktop.window(title)->frame.topLeft();
    const QPoint header = app.locate("Search tools…");
    desktop.drag(header, header + QPoint(-150, 40));
    EXPECT_TRUE(eventually([&] { return desktop.window(title)->frame.topLeft() == before + QPoint(-150, 40); }));

    desktop.press("ctrl+e");
    app.find("Arrange your grid");
    desktop.drag(app.locate(tile("Frequent CLIs")), app.locate(tile("File Drop")));
    EXPECT_TRUE(standsAt("Frequent CLIs", 5));

    // Held at the lower edge, a tile turns the page and goes to the end.
    desktop.moveTo(app.locate(tile("Image to URL")));
    const QPoint edge = app.find(tile("Inject MD")).area.bottomLeft() + QPoint(80, -8);
    desktop.mouseDown();
    desktop.glideTo(edge);
    desktop.glideTo(edge + QPoint(30, 0));
    desktop.mouseUp();
    EXPECT_TRUE(standsAt("Image to URL", 5));

    app.restart();
    open();
    EXPECT_EQ(desktop.window(title)->frame.topLeft(), before + QPoint(-150, 40));
    EXPECT_TRUE(standsAt("Frequent CLIs", 4));
    app.click("Page 2");
    EXPECT_TRUE(standsAt("Image to URL", 5));
}

TEST_F(Launcher, ItsMenusRearrangeItWithoutClosingIt)
{
    app.start();
    open();
    app.click(tile("Ask AI"), MouseButton::Right);
    desktop.press("Down Down Return");
    EXPECT_TRUE(standsAt("Ask AI", 1));
    EXPECT_TRUE(selects("Ask AI"));

    desktop.press("Tab space");
    desktop.press("Up Up Return");
    EXPECT_TRUE(app.sees("A–Z"));
    EXPECT_TRUE(standsAt("AI Text Transform", 1));
    EXPECT_TRUE(selects("Ask AI"));

    desktop.type("freq");
    app.click(tile("Frequent CLIs"));
    desktop.waitForWindow("Frequent CLIs");
}

using OnScreenKeyboard = EndToEndTest;

TEST_F(OnScreenKeyboard, EchoesKeysAndOpensWhatALitKeyStandsFor)
{
    const QString window = "Keyboard Shortcuts";
    app.start();
    desktop.press("ctrl+alt+h");
    desktop.waitForWindow("Settings");
    app.hover("Tool Launcher, Ctrl+Alt+Space");
    EXPECT_TRUE(app.sees("See every tool in one searchable grid."));

    app.click("Keyboard Shortcuts, Ctrl+Alt+H");
    desktop.waitForWindow(window);
    desktop.closeWindow("Settings");
    desktop.waitForWindowToClose("Settings");
    desktop.focusWindow(window);

    const QPoint control = app.locate(Named("ctrl").exactly()) + QPoint(0, 14);
    const auto isLit = [&] { return desktop.pixel(control).blue() > 150; };
    desktop.hold("ctrl");
    EXPECT_TRUE(eventually(isLit));
    desktop.release("ctrl");
    EXPECT_TRUE(eventually(std::not_fn(isLit)));

    app.click("Tool Launcher, Ctrl+Alt+Space");
    desktop.waitForWindow(title);
    EXPECT_FALSE(desktop.window(window));
}

TEST_F(OnScreenKeyboard, ItsSettingsKeysOpenTheToolsWindowOnTheToolLastShown)
{
    app.start();
    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");
    app.click(Named("Ask AI").exactly().in("Settings"));
    EXPECT_TRUE(app.sees(Named("Ctrl+Alt+K").role("push button").in("Settings")));

    for (const QString& key : QStringList{"Tools Settings, Ctrl+Alt+T", "Tools Settings, Ctrl+Alt+,"}) {
        desktop.press("ctrl+alt+h");
        app.click("Keyboard Shortcuts, Ctrl+Alt+H");
        desktop.waitForWindow("Keyboard Shortcuts");
        app.click(key);
        desktop.waitForWindow("Orv");
        EXPECT_TRUE(app.sees(Named("Ctrl+Alt+K").role("push button").in("Orv"))) << key.toStdString();
        EXPECT_TRUE(app.doesNotSee("Select a tool"));
        desktop.closeWindow("Orv");
        desktop.waitForWindowToClose("Orv");
    }
}

TEST_F(OnScreenKeyboard, AToolsHotKeyClosesItsWindowFirst)
{
    app.start();
    desktop.press("ctrl+alt+h");
    app.click("Keyboard Shortcuts, Ctrl+Alt+H");
    desktop.waitForWindow("Keyboard Shortcuts");

    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    EXPECT_FALSE(desktop.window("Keyboard Shortcuts"));
    EXPECT_TRUE(desktop.window("Settings"));
}

} // namespace
} // namespace orv
