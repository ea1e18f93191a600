#include "Platform/Clipboard.h"
#include "Support/Desktop/OrvApp.h"
#include "Support/Desktop/Probe.h"
#include "Support/Desktop/Terminal.h"
#include "Support/Desktop/WaylandSession.h"

#include <csignal>

#include <linux/input-event-codes.h>

namespace orv {
namespace {

QImage screenshotOf(VirtualDesktop& desktop, const QRect& area)
{
    return QImage::fromData(desktop.run(
        {"grim", "-g", QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()), "-"}));
}

/// The smallest rectangle, in the picture's own pixels, around those for which `holds` is true.
QRect boundsOf(const QImage& picture, const std::function<bool(const QColor&)>& holds)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (holds(picture.pixelColor(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// Whether any pixel of that part of the screen passes `holds`.
bool shows(VirtualDesktop& desktop, const QRect& area, const std::function<bool(const QColor&)>& holds)
{
    return !boundsOf(screenshotOf(desktop, area), holds).isEmpty();
}

/// How much of the picture `holds` is true for, from 0 to 1.
double shareOf(const QImage& picture, const std::function<bool(const QColor&)>& holds)
{
    qsizetype count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += holds(picture.pixelColor(x, y)) ? 1 : 0;
    return picture.isNull() ? 0 : static_cast<double>(count) / (picture.width() * picture.height());
}

/// The tray icon's violet edge, which nothing else in a bar has.
bool isViolet(const QColor& colour)
{
    return colour.blue() > 200 && colour.red() > 120;
}

/// Where the tray icon is on the screen.
std::optional<QRect> iconIn(VirtualDesktop& desktop, const QRect& bar)
{
    const QRect icon = boundsOf(screenshotOf(desktop, bar), isViolet);
    return icon.isEmpty() ? std::nullopt : std::optional(icon.translated(bar.topLeft()));
}

/// Waits until `look` finds something and then finds it again, unchanged: what is still being drawn, laid out or
/// placed is not taken. Empty when it never settles.
template <typename Found>
std::optional<Found> settled(const std::function<std::optional<Found>()>& look)
{
    std::optional<Found> last;
    std::optional<Found> found;
    (void)eventually(
        [&] {
            std::optional<Found> now = look();
            if (now && now == last)
                found = now;
            last = std::move(now);
            return found.has_value();
        },
        patience);
    return found;
}

/// Keeps what the compositor showed, its own bars and menus too, where a failed test leaves its pictures.
class ScreenOnFailure {
public:
    explicit ScreenOnFailure(VirtualDesktop& desktop)
        : m_desktop(desktop)
    {
    }
    ScreenOnFailure(const ScreenOnFailure&) = delete;
    ScreenOnFailure& operator=(const ScreenOnFailure&) = delete;

    ~ScreenOnFailure()
    {
        if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0)
            return;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        const QDir folder(QCoreApplication::applicationDirPath() + "/failures");
        const QString name = QString("%1.%2.compositor.png").arg(test->test_suite_name(), test->name());
        const QImage screen = screenshotOf(m_desktop, QRect(QPoint(), WaylandSession::screenSize));
        if (folder.mkpath(".") && screen.save(folder.filePath(name)))
            std::cout << "What the compositor showed at the end: " << folder.filePath(name).toStdString() << std::endl;
    }

private:
    VirtualDesktop& m_desktop;
};

class SwayServices : public testing::Test {
protected:
    std::unique_ptr<WaylandSession> session = WaylandSession::startSway();
    VirtualDesktop& desktop = session->desktop();
    OrvApp app{desktop};

    /// Opens a floating native terminal with the application id "other", so that the one of `openTerminal` still has
    /// the whole width, and gives the file in which it records what it is sent.
    QString openOtherTerminal()
    {
        const QString record = desktop.sandbox().path("other");
        desktop.run({"swaymsg", "for_window [app_id=other] floating enable"});
        desktop.start({"foot", "--app-id", "other", "sh", "-c", "stty -icanon -echo; exec cat >\"$0\"", record});
        waitUntil("the other terminal is shown", [&] {
            return desktop.run({"swaymsg", "-t", "get_tree"}).contains(R"("app_id": "other")");
        });
        return record;
    }

    void focusOtherTerminal() { desktop.run({"swaymsg", "[app_id=other] focus"}); }

    /// Binds Ctrl+Alt and the key to the tool, and presses them until Orv has reacted.
    void bindAndPress(const QString& key, const QString& id, const std::function<bool()>& hasReacted)
    {
        session->bindHotKey(key, id);
        waitUntil("the hot key works", [&] {
            session->press("ctrl+alt+" + key);
            return eventually(hasReacted, 8s);
        });
    }
};

TEST_F(SwayServices, TypesLongMixedTextIntoNativeAndX11Windows)
{
    const QString text = mixedText(1000) + "\tend\n";
    session->openTerminal();
    desktop.run(probe({"type"}), text.toUtf8());
    EXPECT_TRUE(session->receives(text));

    Terminal xterm(desktop);
    desktop.run(probe({"type"}), text.toUtf8());
    EXPECT_TRUE(xterm.receives(text));
}

TEST_F(SwayServices, TellsWhichNativeApplicationHasTheFocus)
{
    session->openTerminal();
    EXPECT_EQ(desktop.run(probe({"focused-window"})), "foot");
    session->openEditor("text\n");
    // Mousepad 0.6 names itself by its reverse domain name.
    EXPECT_THAT(desktop.run(probe({"focused-window"})), testing::AnyOf("mousepad", "org.xfce.mousepad"));
    const Terminal xterm(desktop);
    EXPECT_EQ(desktop.run(probe({"focused-window"})), "XTerm");
}

TEST_F(SwayServices, TypingStopsWhenTheFocusMovesToAnotherNativeWindow)
{
    const QString otherRecord = openOtherTerminal();
    session->openTerminal();
    // Without the characters beyond U+FFFF, for which the whole text would be pasted.
    QString text = mixedText(100'000);
    text.removeIf([](QChar unit) { return unit.isSurrogate(); });
    Process& typist = desktop.start(probe({"type"}), text.toUtf8());
    waitUntil("typing has begun", [&] { return !session->received().isEmpty(); });

    focusOtherTerminal();

    EXPECT_TRUE(prints(typist, "The focus moved to another window."));
    // What one burst of keys holds, at most.
    EXPECT_LE(QString::fromUtf8(contentsOf(otherRecord)).toUcs4().size(), 32);
}

TEST_F(SwayServices, ACommandThatTheFocusLeavesIsCopiedAndOrvSaysWhy)
{
    const QString otherRecord = openOtherTerminal();
    session->openTerminal();
    const QString command = "echo " + QString(20'000, 'a');
    app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
    app.start();
    bindAndPress("Return", "frequent-clis", [&] { return desktop.window("Frequent CLIs").has_value(); });
    desktop.waitForWindow("Frequent CLIs");
    const QString earlyPresses = session->received();
    session->press("g Return");
    waitUntil("typing has begun", [&] { return session->received().startsWith(earlyPresses + "echo a"); });

    focusOtherTerminal();

    EXPECT_TRUE(app.sees("Couldn't type the command — copied it instead"));
    EXPECT_TRUE(app.sees("The focus moved to another window."));
    EXPECT_TRUE(session->clipboardHolds(command.toUtf8(), "text/plain;charset=utf-8"));
    EXPECT_LE(contentsOf(otherRecord).size(), 32);
    EXPECT_LT(session->received().size(), earlyPresses.size() + command.size());
}

/// The copy key would reach the program that runs in the terminal, and the primary selection may be anybody's.
TEST_F(SwayServices, ARewriteInANativeTerminalPressesNoKeyThere)
{
    session->openTerminal();
    app.start();
    bindAndPress("backslash", "ai-text-transform", [&] { return app.sees("Select some text first"); });
    EXPECT_EQ(session->received(), "");
}

TEST_F(SwayServices, TypesExactlyWhateverTheUsersLayoutAndCapsLock)
{
    const QString text = mixedText(300) + "\tend\n";
    const auto typeUnderEachLayout = [&](const std::function<QString()>& received) {
        const std::tuple<const char*, bool, QString> layouts[] = {
            {"de", true, "Z"}, {"ru", false, "н"}, {"us", true, "Y"}};
        for (const auto& [layout, isCapsLocked, y] : layouts) {
            SCOPED_TRACE(layout);
            session->useLayout(layout, isCapsLocked);
            // The user's own keys follow the layout.
            const QString before = received();
            session->press("y");
            EXPECT_TRUE(comesTrue([&] { return received() == before + y; }, [&] { return "received " + received(); }));
            const QString expected = received() + text;
            desktop.run(probe({"type"}), text.toUtf8());
            EXPECT_TRUE(comesTrue([&] { return received() == expected; }, [&] { return "received " + received(); }));
        }
    };
    session->openTerminal();
    typeUnderEachLayout([this] { return session->received(); });
    const Terminal xterm(desktop);
    typeUnderEachLayout([&xterm] { return xterm.received(); });
}

TEST_F(SwayServices, ClipboardWorksWithoutTheFocusAndSurvivesAFrozenOwner)
{
    session->openTerminal();
    const QByteArray bytes = mixedText(300'000).toUtf8();
    Process& owner = desktop.start(probe({"offer-clipboard", "image/png"}), bytes);
    EXPECT_TRUE(session->clipboardHolds(bytes, "image/png"));
    EXPECT_TRUE(desktop.run(probe({"read-clipboard", "image/png"})) == bytes);

    owner.signal(SIGSTOP);
    EXPECT_TRUE(
        prints(desktop.start(probe({"read-clipboard", "image/png"})), Clipboard::unanswered().message.toUtf8()));
    owner.signal(SIGCONT);

    session->setClipboard("é", "text/plain;charset=utf-8");
    EXPECT_EQ(desktop.run(probe({"read-clipboard", "text/plain"})), "é");
    EXPECT_TRUE(prints(owner, "12")) << "Each copy counts once.";
}

TEST_F(SwayServices, CaptureCutsTheRegionFromThePortalsPicture)
{
    session->reserveScreenshots();
    Terminal xterm(desktop, "seq -s ' ' 5000; exec cat");
    const auto matches = [this] {
        const QImage captured = QImage::fromData(desktop.run(probe({"capture", "101", "52", "300", "200"})));
        return captured
            == QImage::fromData(desktop.run({"grim", "-g", "101,52 300x200", "-"})).convertToFormat(captured.format());
    };
    EXPECT_TRUE(eventually(matches, patience));
}

TEST_F(SwayServices, SaysOnceHowToBindItsShortcutsInSwaysConfig)
{
    const Process& notifications = desktop.startNotifications();
    OrvApp app(desktop);
    app.isAccessible = false;
    app.start();
    const QByteArray how = "bindsym --no-repeat Ctrl+Alt+space exec orv --press launcher";
    EXPECT_TRUE(eventually([&] { return notifications.output().contains(how); }));
    app.restart();
    ASSERT_TRUE(eventually([&] { return app.log().count("This desktop gives out no global shortcuts") == 2; }));
    EXPECT_EQ(notifications.output().count("summary: 'Orv's shortcuts need your desktop's settings'"), 1);
}

TEST(SwayBar, ShowsTheTrayIcon)
{
    const std::unique_ptr<WaylandSession> session = WaylandSession::startSwayWithBar();
    VirtualDesktop& desktop = session->desktop();
    OrvApp app(desktop);
    app.isAccessible = false;
    app.start();

    const QStringList watcher{"gdbus",
                              "call",
                              "--session",
                              "--dest",
                              "org.kde.StatusNotifierWatcher",
                              "--object-path",
                              "/StatusNotifierWatcher",
                              "--method",
                              "org.freedesktop.DBus.Properties.Get",
                              "org.kde.StatusNotifierWatcher",
                              "RegisteredStatusNotifierItems"};
    EXPECT_TRUE(eventually([&] { return desktop.run(watcher).contains("/StatusNotifierItem"); }, patience));
    EXPECT_TRUE(eventually([&] { return iconIn(desktop, QRect(1200, 0, 80, 30)).has_value(); }, patience));
}

TEST(Waybar, OpensTheMenuWindowFromTheTraysMenu)
{
    const std::unique_ptr<WaylandSession> session = WaylandSession::startSwayWithWaybar();
    VirtualDesktop& desktop = session->desktop();
    OrvApp app(desktop);
    app.isAccessible = false;
    app.start();
    const ScreenOnFailure keepsTheScreen(desktop);

    const QRect bar(0, 0, WaylandSession::screenSize.width(), 30);
    const QRect tray = bar.adjusted(bar.width() - 180, 0, 0, 0);
    const std::optional<QRect> icon = settled<QRect>([&] { return iconIn(desktop, tray); });
    ASSERT_TRUE(icon) << "No icon in the tray, or one that kept moving.";
    // The panel learns of a new pointer a while after it is made, and misses its clicks until then; the icon's
    // tooltip, which is all that can show below the bar before the click, tells that it has.
    const QRect below(icon->center().x() - 300, bar.bottom() + 1, 300 + bar.right() - icon->center().x(), 100);
    const auto isLight = [](const QColor& colour) { return colour.lightness() > 240; };
    const auto isHovered = [](const QColor& colour) { return colour == WaylandSession::hoveredColour; };
    session->pointAt(icon->center());
    ASSERT_TRUE(eventually([&] { return shows(desktop, below, isLight); }, patience))
        << "The panel never saw the pointer come.";
    EXPECT_FALSE(desktop.window("Orv Menu"));
    session->clickButton(BTN_RIGHT);

    // The menu's row is looked for below the bar, where a click cannot reach the icon, whose own click opens the menu
    // window too. The menu is white, unlike the icon's dark tooltip, and is taken once its one row's dark label has
    // been drawn and stays where it is: the panel shows it at once, and fills and places it only when Orv has told it
    // what it holds. The row lights up once the panel has seen the pointer over it.
    constexpr int cornerRadius = 6;
    const auto label = [&]() -> std::optional<QRect> {
        const QImage picture = screenshotOf(desktop, below);
        const QRect menu = boundsOf(picture, isLight);
        // Its rounded corners, through which the dark screen shows, lie within a radius of its left and right sides.
        const QRect inside = menu.adjusted(cornerRadius, 0, -cornerRadius, 0);
        if (!inside.isValid() || shareOf(picture.copy(inside), isLight) < 0.5)
            return std::nullopt;
        const QRect text =
            boundsOf(picture.copy(inside), [](const QColor& colour) { return colour.lightness() < 120; });
        if (text.isEmpty())
            return std::nullopt;
        return text.translated(inside.topLeft() + below.topLeft());
    };
    const std::optional<QRect> openOrv = settled<QRect>(label);
    ASSERT_TRUE(openOrv) << "No menu with a row opened, or it kept changing.";
    session->pointAt(openOrv->center());
    ASSERT_TRUE(eventually([&] { return shows(desktop, *openOrv, isHovered); }, patience))
        << "The row never lit up under the pointer.";
    session->clickButton(BTN_LEFT);
    desktop.waitForWindow("Orv Menu");
}

} // namespace
} // namespace orv
