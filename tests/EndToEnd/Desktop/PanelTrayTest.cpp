#include "Base/BuildSettings.h"
#include "Support/Desktop/OrvApp.h"
#include "Support/Desktop/WaylandSession.h"

#include <linux/input-event-codes.h>

namespace orv {
namespace {

struct Panel {
    const char* name;
    std::unique_ptr<WaylandSession> (*start)();
    QRect bar; ///< Where the panel with its tray is on the screen.
    /// The button whose click on the icon opens the menu that Orv gives the tray.
    quint32 menuButton;
    /// The button whose click on the icon asks Orv to act, which opens its menu window.
    quint32 activateButton;
    /// Where the panel lists the open windows, if it does.
    QRect taskManager;
};

/// The icon's violet edge, which nothing else in these panels has.
bool isViolet(const QColor& colour)
{
    constexpr int leastBlue = 200;
    constexpr int leastRed = 120;
    constexpr int mostGreen = 150;
    return colour.blue() > leastBlue && colour.red() > leastRed && colour.green() < mostGreen;
}

/// The icon's ring runs from cyan at the top left to violet at the bottom right; read in the wrong byte order, the
/// other way round.
bool isCyan(const QColor& colour)
{
    constexpr int mostRed = 120;
    constexpr int leastGreen = 170;
    constexpr int leastBlue = 200;
    return colour.red() < mostRed && colour.green() > leastGreen && colour.blue() > leastBlue;
}

/// The smallest rectangle around the points of `area` for which `holds` is true.
QRect boundsOf(const QRect& area, const std::function<bool(QPoint)>& holds)
{
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (holds({x, y}))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

/// Waits until `look` finds something and then finds it again, unchanged: what is still being drawn or placed is not
/// taken. Empty when it never settles.
std::optional<QRect> settled(const std::function<QRect()>& look)
{
    QRect last;
    std::optional<QRect> found;
    (void)eventually(
        [&] {
            const QRect now = look();
            if (!now.isEmpty() && now == last)
                found = now;
            last = now;
            return found.has_value();
        },
        patience);
    return found;
}

/// Orv's icon in the tray of a desktop's own panel, which the desktop's session has running.
struct PanelTray : testing::TestWithParam<Panel> {
    std::unique_ptr<WaylandSession> session = GetParam().start();
    VirtualDesktop& desktop = session->desktop();
    OrvApp app{desktop};

    /// Whether the watcher lists an item that says it is Orv's. Plasma lists it as Orv's bus name and the item's path,
    /// Debian 12's AppIndicator extension with an @ between them, and the extension 66 by the bus name alone.
    bool hasOrvsItem()
    {
        const QString listed = QString::fromUtf8(
            desktop.run({"gdbus", "call", "--session", "--dest", "org.kde.StatusNotifierWatcher", "--object-path",
                         "/StatusNotifierWatcher", "--method", "org.freedesktop.DBus.Properties.Get",
                         "org.kde.StatusNotifierWatcher", "RegisteredStatusNotifierItems"}));
        static const QRegularExpression item(R"('([^'/@]+)@?(/[^']*)?')");
        for (const QRegularExpressionMatch& match : item.globalMatch(listed)) {
            const QString path = match.captured(2).isEmpty() ? "/StatusNotifierItem" : match.captured(2);
            Process asked(desktop.sandbox(),
                          {"gdbus", "call", "--session", "--dest", match.captured(1), "--object-path", path, "--method",
                           "org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", "Id"},
                          desktop.environment);
            const QString appID = desktop.environment.value(BuildSettings::appID.name, BuildSettings::appID.builtIn);
            if (asked.wait() == 0 && asked.output().contains("'" + appID.toUtf8() + "'"))
                return true;
        }
        return false;
    }

    void SetUp() override
    {
        session->startPanel();
        // What the panel asks of Orv's item: a tray that shows it reads its properties, the icon among them.
        Process& monitor =
            desktop.start({"dbus-monitor", "--session", "type='method_call',path='/StatusNotifierItem'"});
        waitUntil("the bus monitor runs", [&] { return !monitor.output().isEmpty(); });
        app.isAccessible = false;
        app.start();
        waitUntil("the panel's tray has Orv's item", [this] { return hasOrvsItem(); });
        waitUntil("the panel has read the item's properties",
                  [&] { return monitor.output().contains("member=GetAll"); });
        if (const std::optional<QString> reason = session->cannotTakeScreenshots())
            GTEST_SKIP() << "The panel cannot be seen: " << reason->toStdString();
        // Where the desktop can remember the consent for the keyboard, Orv asks for it at each start until it has it.
        if (session->remembersKeyboardConsent()) {
            waitUntil("Orv asks for the keyboard", [this] { return desktop.window("Welcome").has_value(); });
            desktop.closeWindow("Welcome");
        }
    }

    void TearDown() override
    {
        if (!HasFailure())
            return;
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        const QDir folder(QCoreApplication::applicationDirPath() + "/failures");
        const QString name = QString("%1.%2.compositor.png").arg(test->test_suite_name(), test->name());
        if (folder.mkpath(".") && session->screen().save(folder.filePath(name)))
            std::cout << "What the compositor showed at the end: " << folder.filePath(name).toStdString() << std::endl;
    }

    QRect icon()
    {
        const std::optional<QRect> found = settled([this] {
            const QImage screen = session->screen();
            const QRect violet = boundsOf(GetParam().bar, [&](QPoint at) { return isViolet(screen.pixelColor(at)); });
            constexpr int ringWidth = 6;
            const QRect cyan =
                boundsOf(violet.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth).intersected(GetParam().bar),
                         [&](QPoint at) { return isCyan(screen.pixelColor(at)); });
            const bool isTheRightWayRound =
                !cyan.isEmpty() && cyan.center().x() < violet.center().x() && cyan.center().y() < violet.center().y();
            return isTheRightWayRound ? violet | cyan : QRect();
        });
        if (!found)
            abandon("No icon of Orv's colours in the panel, or one that kept moving.");
        return *found;
    }

    /// Clicks the icon with the button that opens its menu, and gives where the menu is, which its one row fills.
    QRect openTheMenu(const QRect& icon)
    {
        // Near the icon, away from the desktop's own notifications, which may go away meanwhile.
        constexpr int reach = 240;
        const QRect bar = GetParam().bar;
        const QRect beside = QRect(icon.center().x() - reach, 0, 2 * reach, WaylandSession::screenSize.height())
                                 .intersected(QRect(QPoint(), WaylandSession::screenSize))
                                 .adjusted(0, bar.top() == 0 ? bar.height() : 0, 0, bar.top() == 0 ? 0 : -bar.height());
        const QImage before = session->screen();
        session->pointAt(icon.center());
        session->clickButton(GetParam().menuButton);
        // The icon's tooltip may show there too before the click; the menu takes its place, and stays.
        const std::optional<QRect> menu = settled([&] {
            const QImage screen = session->screen();
            return boundsOf(beside, [&](QPoint at) { return screen.pixel(at) != before.pixel(at); });
        });
        if (!menu)
            abandon("No menu opened beside the panel, or it kept changing.");
        return *menu;
    }

    [[nodiscard]] bool showsTheMenuWindow()
    {
        return eventually([this] { return desktop.window("Orv Menu").has_value(); }, patience);
    }
};

TEST_P(PanelTray, ShowsTheIconWhoseMenuOpensTheMenuWindow)
{
    const QRect row = openTheMenu(icon());
    EXPECT_FALSE(desktop.window("Orv Menu"));
    session->pointAt(row.center());
    session->clickButton(BTN_LEFT);
    EXPECT_TRUE(showsTheMenuWindow());
}

TEST_P(PanelTray, AClickThatActivatesTheIconOpensTheMenuWindow)
{
    const QRect place = icon();
    session->pointAt(place.center());
    session->clickButton(GetParam().activateButton);
    EXPECT_TRUE(showsTheMenuWindow());
}

/// The menu window, like every panel of Orv's, comes and goes with a key or a click, and stays out of the list of open
/// windows.
TEST_P(PanelTray, TheMenuWindowStaysOutOfTheTaskManager)
{
    const QRect tasks = GetParam().taskManager;
    if (tasks.isEmpty())
        GTEST_SKIP() << "The panel lists no windows.";
    const QImage before = session->screen().copy(tasks);
    session->pointAt(icon().center());
    session->clickButton(GetParam().activateButton);
    ASSERT_TRUE(showsTheMenuWindow());
    // A button for it would show a moment after the window.
    EXPECT_FALSE(eventually([&] { return session->screen().copy(tasks) != before; }, 2s));
}

/// The two large desktops are installed, and tested, only by `scripts/test --desktops`.
std::vector<Panel> panels()
{
    if (!qEnvironmentVariableIsSet("ORV_TEST_DESKTOPS"))
        return {};
    const QSize screen = WaylandSession::screenSize;
    constexpr int plasmaPanel = 44;
    constexpr int gnomeBar = 32;
    const QRect plasmaBar(0, screen.height() - plasmaPanel, screen.width(), plasmaPanel);
    // Plasma's task manager lies between its launcher at the left and the tray at the right; GNOME lists no windows.
    const QRect plasmaTasks(plasmaPanel, plasmaBar.top(), screen.width() / 2, plasmaPanel);
    return {{"Plasma", [] { return WaylandSession::startKWin(); }, plasmaBar, BTN_RIGHT, BTN_LEFT, plasmaTasks},
            {"GnomeShell", WaylandSession::startGnomeShell, QRect(0, 0, screen.width(), gnomeBar), BTN_LEFT, BTN_MIDDLE,
             QRect()}};
}
INSTANTIATE_TEST_SUITE_P(Desktops, PanelTray, testing::ValuesIn(panels()),
                         [](const auto& test) { return test.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PanelTray);

} // namespace
} // namespace orv
