#include "Support/Desktop/InputMethod.h"
#include "Support/Desktop/IBus.h"
#include "Support/Desktop/OrvApp.h"
#include "Support/Desktop/Probe.h"
#include "Support/Desktop/WaylandSession.h"
#include "Support/EndToEnd.h"

#include <QElapsedTimer>

namespace orv {
namespace {

const QString command = R"(printf "%s\n" Äé→中😀 Привет ~/a|b && x=$(y) # zy)";

/// The user types "ni" and a blank into the native window in front, under Pinyin. The keys go through fcitx5, which
/// under load once lost every key of a first "ni", once the "i" of it, and may lose those of a window that has just
/// taken the focus: like the user, this types again until Pinyin has made 你.
void composeNi(WaylandSession& session)
{
    const QString before = session.received();
    waitUntil("Pinyin composes", [&] {
        session.press("n i space");
        return eventually([&] { return session.received() != before && session.received().endsWith("你"); }, 3s);
    });
}

/// Whether the terminal receives `text` after what the user had typed. A try of composeNi() that fcitx5 held back for
/// longer than the next one (seen on sway under load) makes a 你 of its own, which can only come before Orv's text.
testing::AssertionResult receivesAfter(WaylandSession& session, const QString& typedByTheUser, const QString& text)
{
    const QRegularExpression expected('^' + QRegularExpression::escape(typedByTheUser) + "你*"
                                      + QRegularExpression::escape(text) + "\\z");
    return comesTrue([&] { return expected.match(session.received()).hasMatch(); },
                     [&] { return "the terminal received \"" + session.received() + '"'; });
}

struct UserEngine {
    const char* name;
    const char* engine;
    const char* proof; ///< What "ni" and a blank make in the terminal under it.
};

/// Types the test's own "ni " into the terminal through XIM, and waits until the terminal has received `text`. libX11
/// 1.8.12 now and then holds an XIM client's keys until a key comes that was pressed more than a second after them, as
/// Orv's typist knows; a person would type on, and the test presses Ctrl alone, which does nothing in xterm.
testing::AssertionResult typeNi(VirtualDesktop& desktop, const Terminal& terminal, const QString& text)
{
    desktop.type("ni ");
    QElapsedTimer sincePressed;
    sincePressed.start();
    return comesTrue(
        [&] {
            if (terminal.received() == text)
                return true;
            if (sincePressed.hasExpired(1500)) {
                desktop.press("ctrl");
                sincePressed.restart();
            }
            return false;
        },
        [&] { return QString("the terminal received \"%1\"").arg(terminal.received()); });
}

struct TypingUnderAnInputMethod : EndToEndTest, testing::WithParamInterface<UserEngine> {};

TEST_P(TypingUnderAnInputMethod, TheExactTextArrivesAndTheEngineIsAsTheUserLeftIt)
{
    if (!InputMethod::isInstalled())
        GTEST_SKIP() << "fcitx5 with Pinyin is not installed.";
    const UserEngine& user = GetParam();
    InputMethod fcitx(desktop, InputMethod::Use::PerWindow);
    Terminal terminal(desktop);
    fcitx.switchTo("xterm", user.engine);
    ASSERT_TRUE(typeNi(desktop, terminal, user.proof));

    app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
    app.start();
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("g r e e Return");

    EXPECT_TRUE(terminal.receives(user.proof + command + '\n'));
    EXPECT_TRUE(fcitx.gives("xterm", user.engine));
    EXPECT_TRUE(typeNi(desktop, terminal, user.proof + command + '\n' + user.proof));
}

const UserEngine engines[] = {
    {.name = "PinyinOn", .engine = "pinyin", .proof = "你"},
    {.name = "PinyinOff", .engine = "keyboard-us", .proof = "ni "},
};
/// On sway, foot takes its keys through fcitx5 by the compositor, which hands fcitx5 the keyboard; the virtual keyboard
/// that Orv types with is no exception.
TEST(TypingUnderAnInputMethodOnSway, TheExactTextArrivesAndPinyinIsOnAgainAfterwards)
{
    if (!InputMethod::isInstalled())
        GTEST_SKIP() << "fcitx5 with Pinyin is not installed.";
    const std::unique_ptr<WaylandSession> session = WaylandSession::startSway();
    VirtualDesktop& desktop = session->desktop();
    InputMethod fcitx(desktop, InputMethod::Use::PerWindow);
    session->openTerminal();
    fcitx.switchTo("foot", "pinyin");
    composeNi(*session);
    const QString typedByTheUser = session->received();

    OrvApp app(desktop);
    app.isAccessible = false;
    app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
    app.start();
    session->bindHotKey("Return", "frequent-clis");
    waitUntil("the hot key works", [&] {
        session->press("ctrl+alt+Return");
        return eventually([&] { return desktop.window("Frequent CLIs").has_value(); }, 8s);
    });
    desktop.waitForWindow("Frequent CLIs");
    // Keys that come before fcitx5 has heard that foot lost the focus still go to fcitx5, which drops them.
    fcitx.waitForRelease("foot");
    session->press("g Return");

    EXPECT_TRUE(receivesAfter(*session, typedByTheUser, command + '\n'));
    EXPECT_TRUE(fcitx.gives("foot", "pinyin"));
    composeNi(*session);
}

/// The user's input method, with Pinyin, as the Wayland tests drive it.
class UsersInputMethod {
public:
    virtual ~UsersInputMethod() = default;
    /// Waits until the window of `program` takes its keys through the input method, and switches Pinyin on for it.
    virtual void switchOnPinyin(const QString& program) = 0;
    /// Waits until that window has let go of the keyboard in the input method: keys pressed before may still go there.
    virtual void waitForRelease(const QString& program) = 0;
    /// Waits until that window takes its keys through Pinyin again.
    [[nodiscard]] virtual testing::AssertionResult givesPinyin(const QString& program) = 0;
    /// Whether a hot key that the test presses, as fast as it does, comes through whole.
    [[nodiscard]] virtual bool keepsHotKeys() const { return true; }
};

/// fcitx5, with an engine for each window.
class Fcitx5PerWindow : public UsersInputMethod {
public:
    Fcitx5PerWindow(VirtualDesktop& desktop, InputMethod::Use use)
        : m_fcitx(desktop, use)
    {
    }
    void switchOnPinyin(const QString& program) override { m_fcitx.switchTo(program, "pinyin"); }
    void waitForRelease(const QString& program) override { m_fcitx.waitForRelease(program); }
    testing::AssertionResult givesPinyin(const QString& program) override { return m_fcitx.gives(program, "pinyin"); }

private:
    InputMethod m_fcitx;
};

/// IBus, with one engine for every window.
class IBusForAll : public UsersInputMethod {
public:
    IBusForAll(VirtualDesktop& desktop, IBus::Start start)
        : m_ibus(desktop, start)
    {
    }
    void switchOnPinyin(const QString&) override { m_ibus.switchTo("libpinyin"); }
    /// Nothing tells when KWin has taken the keyboard from it; once the palette showed, no key of the test's went
    /// astray.
    void waitForRelease(const QString&) override {}
    testing::AssertionResult givesPinyin(const QString&) override { return m_ibus.gives("libpinyin"); }
    /// As KWin's virtual keyboard, IBus hands on each change of the modifiers at once and a key that it declines only
    /// once it has looked at it: Ctrl+Alt+Return, pressed within a millisecond, came to KWin as Return after Ctrl had
    /// been let go of (the frontend's protocol log), so no shortcut, and a Return in the terminal. A person's keys are
    /// tens of milliseconds apart.
    bool keepsHotKeys() const override { return false; }

private:
    IBus m_ibus;
};

/// A native window on a large Wayland desktop, and how its keys reach the input method there.
struct NativeWindow {
    const char* name;
    std::unique_ptr<WaylandSession> (*start)();
    bool (*isInstalled)();
    std::unique_ptr<UsersInputMethod> (*inputMethod)(VirtualDesktop&);
    /// A terminal other than the desktop's usual one; none for that one.
    QStringList terminal;
    /// fcitx5's name for its input context, which 5.0 leaves out where the compositor hands fcitx5 the keys, and 5.1
    /// takes from the window's app id there. IBus's one engine serves every window alike.
    const char* program;
};

struct TypingUnderAnInputMethodOnWayland : testing::TestWithParam<NativeWindow> {};

/// The portal pastes a text with characters that are not ASCII and types the rest by key codes, which KWin and GNOME
/// hand to the input method as they do the user's: each comes out exact only while Pinyin steps aside.
TEST_P(TypingUnderAnInputMethodOnWayland, EachCommandArrivesExactlyAndPinyinIsOnAgainAfterwards)
{
    const NativeWindow& window = GetParam();
    if (!window.isInstalled())
        GTEST_SKIP() << "The input method, with Pinyin, is not installed.";
    const QStringList commands{command, R"(printf "%s\n" ni hao ~/a|b && x=$(y) # zy)"};
    QJsonArray entries;
    for (const QString& text : commands)
        entries.append(QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                                   {"title", "Greeting"},
                                   {"command", text},
                                   {"pressReturn", true}});

    const std::unique_ptr<WaylandSession> session = window.start();
    VirtualDesktop& desktop = session->desktop();
    const std::unique_ptr<UsersInputMethod> inputMethod = window.inputMethod(desktop);
    OrvApp app(desktop);
    app.isAccessible = false;
    app.seed("FrequentCLIs/commands.json", QJsonDocument(entries).toJson());
    app.start();
    // Where the desktop can remember the consent for the keyboard, Orv asks for it at each start until it has it. The
    // user closes that, as otherwise it would be the window that takes the focus when the panel has gone.
    if (session->remembersKeyboardConsent()) {
        waitUntil("Orv asks for the keyboard", [&] { return desktop.window("Welcome").has_value(); });
        desktop.closeWindow("Welcome");
    }
    // Before the terminal opens, so that presses made while a binding is not yet in force go nowhere.
    session->bindHotKey("Return", "frequent-clis");
    waitUntil("the hot key works", [&] {
        session->press("ctrl+alt+Return");
        return eventually([&] { return desktop.window("Frequent CLIs").has_value(); }, 8s);
    });
    waitUntil("Escape closes it", [&] {
        session->press("Escape");
        return eventually([&] { return !desktop.window("Frequent CLIs").has_value(); }, 2s);
    });

    session->openTerminal(window.terminal);
    inputMethod->switchOnPinyin(window.program);
    composeNi(*session);

    for (qsizetype index = 0; index < commands.size(); ++index) {
        SCOPED_TRACE(commands[index].toStdString());
        const QString typedByTheUser = session->received();
        if (inputMethod->keepsHotKeys())
            session->press("ctrl+alt+Return");
        else
            app.runAgain({"--press", "frequent-clis"});
        desktop.waitForWindow("Frequent CLIs");
        // Keys that come before the input method has heard that the terminal lost the focus may still go to it.
        inputMethod->waitForRelease(window.program);
        session->press(index == 0 ? "Return" : "Down Return");
        if (index == 0)
            session->allowKeyboard();
        EXPECT_TRUE(receivesAfter(*session, typedByTheUser, commands[index] + '\n'));
        EXPECT_TRUE(inputMethod->givesPinyin(window.program));
        composeNi(*session);
    }
}

std::unique_ptr<WaylandSession> kwinWithFcitx5()
{
    return WaylandSession::startKWin(InputMethod::chooseAsKWinsVirtualKeyboard);
}

std::unique_ptr<WaylandSession> kwinWithIBus()
{
    return WaylandSession::startKWin(IBus::chooseAsKWinsVirtualKeyboard);
}

std::unique_ptr<UsersInputMethod> fcitx5ByKWin(VirtualDesktop& desktop)
{
    return std::make_unique<Fcitx5PerWindow>(desktop, InputMethod::Use::ByKWin);
}

std::unique_ptr<UsersInputMethod> fcitx5PerWindow(VirtualDesktop& desktop)
{
    return std::make_unique<Fcitx5PerWindow>(desktop, InputMethod::Use::PerWindow);
}

std::unique_ptr<UsersInputMethod> ibusByKWin(VirtualDesktop& desktop)
{
    return std::make_unique<IBusForAll>(desktop, IBus::Start::ByKWin);
}

/// The two large desktops are installed, and tested, only by `scripts/test --desktops`.
std::vector<NativeWindow> nativeWindows()
{
    if (!qEnvironmentVariableIsSet("ORV_TEST_DESKTOPS"))
        return {};
    const QStringList gtkTerminal{"env", "GDK_BACKEND=wayland", "xfce4-terminal", "--disable-server", "--maximize",
                                  "-x"};
    return {
        {"KWinKonsole", kwinWithFcitx5, InputMethod::isInstalled, fcitx5ByKWin, {}, "org.kde.konsole"},
        {"KWinGtk", kwinWithFcitx5, InputMethod::isInstalled, fcitx5ByKWin, gtkTerminal, "xfce4-terminal"},
        {"KWinKonsoleIBus", kwinWithIBus, IBus::servesKWin, ibusByKWin, {}, "org.kde.konsole"},
        {"KWinGtkIBus", kwinWithIBus, IBus::servesKWin, ibusByKWin, gtkTerminal, "xfce4-terminal"},
        // GNOME Shell hands the text input of native windows to IBus alone; GTK's module reaches fcitx5 over the bus.
        {"GnomeGtk", WaylandSession::startGnomeShell, InputMethod::isInstalled, fcitx5PerWindow, gtkTerminal,
         "xfce4-terminal"},
    };
}
INSTANTIATE_TEST_SUITE_P(Desktops, TypingUnderAnInputMethodOnWayland, testing::ValuesIn(nativeWindows()),
                         [](const auto& test) { return test.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TypingUnderAnInputMethodOnWayland);

struct IBusUser {
    const char* name;
    const char* layout; ///< The keyboard's, as the user set it up.
    const char* keyboard; ///< IBus's engine for that layout, which gives the keyboard the layout.
    const char* engine;
    const char* proof; ///< What "ni" and a blank make in the terminal under it.
};

struct TypingUnderIBus : EndToEndTest, testing::WithParamInterface<IBusUser> {};

/// IBus's engine is one for every window, so Pinyin is on in Orv's palette too; arrows pass through it untouched while
/// nothing is being composed.
TEST_P(TypingUnderIBus, TheExactTextArrivesAndTheEngineAndLayoutAreAsTheUserLeftThem)
{
    if (!IBus::isInstalled())
        GTEST_SKIP() << "IBus with Intelligent Pinyin is not installed.";
    const IBusUser& user = GetParam();
    IBus ibus(desktop);
    Terminal terminal(desktop);
    ibus.switchTo(user.keyboard);
    ibus.switchTo(user.engine);
    ASSERT_TRUE(typeNi(desktop, terminal, user.proof));
    // The panel gives the keyboard the layout of the engine a moment after IBus has switched to it.
    ASSERT_TRUE(
        comesTrue([&] { return ibus.layout() == user.layout; }, [&] { return "The layout is " + ibus.layout(); }));

    app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
    app.start();
    desktop.press("ctrl+alt+Return");
    desktop.waitForWindow("Frequent CLIs");
    desktop.press("Down Return");

    EXPECT_TRUE(terminal.receives(user.proof + command + '\n'));
    EXPECT_TRUE(ibus.gives(user.engine));
    EXPECT_EQ(ibus.layout(), QString(user.layout));
    EXPECT_TRUE(typeNi(desktop, terminal, user.proof + command + '\n' + user.proof));
}

const IBusUser ibusUsers[] = {
    {.name = "PinyinOn", .layout = "us", .keyboard = "xkb:us::eng", .engine = "libpinyin", .proof = "你"},
    {.name = "PinyinOff", .layout = "us", .keyboard = "xkb:us::eng", .engine = "xkb:us::eng", .proof = "ni "},
    {.name = "PinyinOnOverGerman", .layout = "de", .keyboard = "xkb:de::deu", .engine = "libpinyin", .proof = "你"},
};

INSTANTIATE_TEST_SUITE_P(IBus, TypingUnderIBus, testing::ValuesIn(ibusUsers),
                         [](const auto& test) { return test.param.name; });

/// One that the keyboard types everywhere, and one that Orv types with keys of its own on sway and pastes through the
/// portal.
const QJsonArray typedAndPasted{
    QJsonObject{{"id", "1c0e6a3e-5b49-4f0e-9a55-8f1b8f0c2d11"},
                {"title", "Typed"},
                {"command", R"(printf "%s\n" ni ~/a|b && x=$(y) # zy)"},
                {"pressReturn", true}},
    QJsonObject{{"id", "7d2f4c1a-0b8e-4e3d-a6c9-2e5f7b9d3a42"},
                {"title", "Unicode"},
                {"command", R"(printf "%s\n" Äé→中 Привет ~/a|b && x=$(y) # zy)"},
                {"pressReturn", true}},
};

/// Opens Frequent CLIs with its hot key and runs its first command, then its second, and after each asks `arrived`
/// whether the text so far did. The palette too takes its keys through IBus, where arrows and Return pass untouched
/// while nothing is being composed.
void runBothCommands(WaylandSession& session, const std::function<testing::AssertionResult(const QString&)>& arrived)
{
    QString expected;
    for (const auto& [keys, command] : {std::pair("Return", 0), {"Down Return", 1}}) {
        session.press("ctrl+alt+Return");
        // A key pressed before the palette has the keyboard goes elsewhere, as it did on a busy machine.
        waitUntil("the palette has the keyboard", [&] {
            const std::optional<XWindow> palette = session.desktop().window("Frequent CLIs");
            return palette && palette->hasFocus;
        });
        session.waitForKeyboardOnXwayland();
        session.press(keys);
        if (command == 0)
            session.allowKeyboard();
        expected += typedAndPasted[command]["command"].toString() + '\n';
        EXPECT_TRUE(arrived(expected));
    }
}

void startWithHotKey(OrvApp& app, WaylandSession& session)
{
    app.isAccessible = false;
    app.seed("FrequentCLIs/commands.json", QJsonDocument(typedAndPasted).toJson());
    app.start();
    // Where the desktop can remember the consent for the keyboard, Orv asks for it at each start until it has it. The
    // user closes that, as they may: left open above the terminal, it would take the focus back from each palette.
    if (session.remembersKeyboardConsent()) {
        waitUntil("Orv asks for the keyboard", [&] { return session.desktop().window("Welcome").has_value(); });
        session.desktop().closeWindow("Welcome");
    }
    session.bindHotKey("Return", "frequent-clis");
    waitUntil("the hot key works", [&] {
        session.press("ctrl+alt+Return");
        return eventually([&] { return session.desktop().window("Frequent CLIs").has_value(); }, 8s);
    });
    waitUntil("Escape closes it", [&] {
        session.press("Escape");
        return eventually([&] { return !session.desktop().window("Frequent CLIs").has_value(); }, 2s);
    });
}

struct GnomeUser {
    const char* name;
    const char* inputSources; ///< Pinyin first, so that it is on.
};

struct TypingUnderIBusOnGnome : testing::TestWithParam<GnomeUser> {};

/// GNOME Shell runs IBus itself and gives it the engine of the input source in force; native windows take their keys
/// through it by the compositor, and the keys of the desktop's portal with them.
TEST_P(TypingUnderIBusOnGnome, TheExactTextArrivesAndTheInputSourceIsAsTheUserLeftIt)
{
    if (!qEnvironmentVariableIsSet("ORV_TEST_DESKTOPS") || !IBus::isInstalled())
        GTEST_SKIP() << "GNOME Shell and IBus with Intelligent Pinyin are tested by scripts/test --desktops.";
    const std::unique_ptr<WaylandSession> session = WaylandSession::startGnomeShellWithIBus(GetParam().inputSources);
    VirtualDesktop& desktop = session->desktop();
    IBus ibus(desktop, IBus::Start::ByDesktop);
    session->openTerminal();
    session->press("n i space");
    ASSERT_TRUE(session->receives("你"));
    const auto sourcesInUse = [&] {
        return desktop.run({"gsettings", "get", "org.gnome.desktop.input-sources", "mru-sources"});
    };
    const QByteArray sources = sourcesInUse();

    OrvApp app(desktop);
    startWithHotKey(app, *session);
    // The hot key reached the terminal until the shell had its binding.
    const QString early = session->received();
    runBothCommands(*session, [&](const QString& commands) { return session->receives(early + commands); });

    EXPECT_TRUE(ibus.gives("libpinyin"));
    EXPECT_EQ(sourcesInUse(), sources);
    const QString typed = session->received();
    session->press("n i space");
    EXPECT_TRUE(session->receives(typed + "你"));
}

const GnomeUser gnomeUsers[] = {
    {.name = "PinyinOn", .inputSources = "[('ibus', 'libpinyin'), ('xkb', 'us')]"},
    // Pinyin then has the keys of the German layout, as the shell gives it the layout of the next source.
    {.name = "PinyinOnOverGerman", .inputSources = "[('ibus', 'libpinyin'), ('xkb', 'de')]"},
};

INSTANTIATE_TEST_SUITE_P(IBus, TypingUnderIBusOnGnome, testing::ValuesIn(gnomeUsers),
                         [](const auto& test) { return test.param.name; });

/// On sway, IBus serves GTK's and Qt's windows through their modules, over its bus; the compositor hands it nothing.
TEST(TypingUnderIBusOnSway, TheExactTextArrivesInAGtkEditorAndPinyinIsOnAgainAfterwards)
{
    if (!IBus::isInstalled() || !QFile::exists(IBus::gtkModule()))
        GTEST_SKIP() << "IBus with Intelligent Pinyin and its GTK module are not installed.";
    const std::unique_ptr<WaylandSession> session = WaylandSession::startSway();
    VirtualDesktop& desktop = session->desktop();
    IBus ibus(desktop);
    ibus.switchTo("xkb:us::eng");
    ibus.switchTo("libpinyin");
    session->openEditor("");
    // The editor's input context reaches IBus over its bus a while after the editor has the keyboard, and keys that
    // come before are the editor's own (seen in fresh roots: "ni "), or lost. Like the user, the test deletes them and
    // types again.
    const auto composeNi = [&](const QString& before) {
        waitUntil("Pinyin composes in the editor", [&] {
            session->press("n i space");
            if (session->editorHolds((before + "你").toUtf8(), 3s))
                return true;
            if (session->editorHolds((before + "ni ").toUtf8(), 1s))
                session->press("BackSpace BackSpace BackSpace");
            return false;
        });
    };
    composeNi("");

    OrvApp app(desktop);
    startWithHotKey(app, *session);
    QString typed;
    runBothCommands(*session, [&](const QString& commands) {
        typed = "你" + commands;
        return session->editorHolds(typed.toUtf8());
    });

    EXPECT_TRUE(ibus.gives("libpinyin"));
    composeNi(typed);
}

INSTANTIATE_TEST_SUITE_P(Fcitx5, TypingUnderAnInputMethod, testing::ValuesIn(engines),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace orv
