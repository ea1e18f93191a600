#include "Platform/OwnWindowGuard.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QGuiApplication>
#include <QRasterWindow>

namespace orv {
namespace {

using Command = Keyboard::Command;

/// Writes down what reaches it, and where the focus was then.
struct WitnessKeyboard : Keyboard {
    explicit WitnessKeyboard(const bool& hasOwnFocus)
        : hasOwnFocus(hasOwnFocus)
    {
    }
    Task<Result<>> type(QString text) override { co_return note("type " + text); }
    Task<Result<>> paste(QString text) override { co_return note("paste " + text); }
    Task<Result<>> press(Command command) override
    {
        const QMap<Command, QString> names{{Command::Copy, "Ctrl+Insert"},
                                           {Command::Paste, "Shift+Insert"},
                                           {Command::Return, "Return"},
                                           {Command::Control, "Ctrl"}};
        co_return note(names[command]);
    }
    Result<> note(const QString& request)
    {
        got.append(hasOwnFocus ? request + " into Orv" : request);
        return Done{};
    }

    const bool& hasOwnFocus;
    QStringList got;
};

struct OwnWindow : testing::Test {
    bool hasOwnFocus = true;
    WitnessKeyboard* keyboard = new WitnessKeyboard(hasOwnFocus);
    OwnWindowGuard guard{std::unique_ptr<Keyboard>(keyboard), [this] { return hasOwnFocus; }, 100ms};
};

TEST_F(OwnWindow, GetsNothingThatWouldActInItAndTheRequestFails)
{
    const std::vector<std::pair<QString, std::function<Task<Result<>>()>>> requests{
        {"type", [&] { return guard.type("rm -rf build"); }},
        {"paste", [&] { return guard.paste("rm -rf build"); }},
        {"Return", [&] { return guard.press(Command::Return); }},
        {"Shift+Insert", [&] { return guard.press(Command::Paste); }},
    };
    for (const auto& [name, request] : requests) {
        const Result<> outcome = await(request());
        ASSERT_FALSE(outcome) << name.toStdString();
        EXPECT_THAT(outcome.error().message.toStdString(), testing::HasSubstr("nothing was typed"))
            << name.toStdString();
    }
    EXPECT_TRUE(keyboard->got.isEmpty());

    // Neither types anything: Ctrl alone wakes an input method, and a copy reads a selection.
    ASSERT_TRUE(await(guard.press(Command::Control)));
    ASSERT_TRUE(await(guard.press(Command::Copy)));
    EXPECT_EQ(keyboard->got, (QStringList{"Ctrl into Orv", "Ctrl+Insert into Orv"}));
}

TEST_F(OwnWindow, ThatLetsGoOfTheKeyboardSoonIsWaitedFor)
{
    QTimer::singleShot(40ms, [this] { hasOwnFocus = false; });
    ASSERT_TRUE(await(guard.type("ls")));
    ASSERT_TRUE(await(guard.press(Command::Return)));
    EXPECT_EQ(keyboard->got, (QStringList{"type ls", "Return"}));
}

TEST(OwnWindowHasFocus, IsWhatTheWindowSystemSaysOrElseWhatQtKnows)
{
    FakeWindowSystem windows;
    windows.focused = {.id = 7, .windowClass = "xterm"};
    EXPECT_FALSE(ownWindowHasFocus(windows));
    windows.focused.belongsToOrv = true;
    EXPECT_TRUE(ownWindowHasFocus(windows));

    // As on Wayland with a native window in front: Xwayland tells nothing.
    windows.focused = {};
    EXPECT_FALSE(ownWindowHasFocus(windows));
    QRasterWindow window;
    window.show();
    window.requestActivate();
    ASSERT_TRUE(eventually([] { return QGuiApplication::focusWindow() != nullptr; }, 2s));
    EXPECT_TRUE(ownWindowHasFocus(windows));
    // A palette that has just hidden may still be Qt's focus window for a while.
    window.hide();
    EXPECT_FALSE(ownWindowHasFocus(windows));
}

} // namespace
} // namespace orv
