#include "Platform/Clipboard.h"
#include "Support/Desktop/OrvApp.h"
#include "Support/Desktop/Probe.h"
#include "Support/Desktop/Terminal.h"
#include "Support/Desktop/WaylandSession.h"

#include <csignal>

namespace orv {
namespace {

class SwayServices : public testing::Test {
protected:
    std::unique_ptr<WaylandSession> session = WaylandSession::startSway();
    VirtualDesktop& desktop = session->desktop();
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
    // The icon's violet edge, which nothing else in the bar has.
    const auto showsIcon = [&] {
        const QImage tray = QImage::fromData(desktop.run({"grim", "-g", "1200,0 80x30", "-"}));
        for (int y = 0; y < tray.height(); ++y) {
            for (int x = 0; x < tray.width(); ++x) {
                const QColor colour = tray.pixelColor(x, y);
                if (colour.blue() > 200 && colour.red() > 120)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(eventually(showsIcon, patience));
}

} // namespace
} // namespace orv
