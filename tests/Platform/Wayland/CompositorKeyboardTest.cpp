#include "Platform/Wayland/CompositorKeyboard.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QMutex>

#include <xkbcommon/xkbcommon-keysyms.h>

namespace orv {
namespace {

/// The compositor's side: what reached it, and the focused application, which may take what Shift+Insert offers.
struct CompositorKeyboardTest : testing::Test {
    FakeClipboard clipboard;
    bool applicationPastes = true;
    QMutex guard;
    Keystrokes pressed;
    QStringList pastes; ///< What the clipboard and the selection held at each Shift+Insert.

    CompositorKeyboard keyboard{[this](const Keystrokes& strokes, std::stop_token) {
                                    const QMutexLocker locker(&guard);
                                    pressed.insert(pressed.end(), strokes.begin(), strokes.end());
                                    if (strokes.back().symbol == XKB_KEY_Insert
                                        && strokes.back().modifier == XKB_KEY_Shift_L) {
                                        pastes.append(clipboard.text() + '|' + clipboard.selection.value_or(""));
                                        if (applicationPastes)
                                            Q_EMIT clipboard.fetched();
                                    }
                                    return Result<>(Done{});
                                },
                                clipboard};

    void SetUp() override { clipboard.writeText("kept"); }

    Keystrokes keysOf(const QString& text) { return *keystrokesFor(text); }
    static Keystrokes paste() { return keystrokesFor(Keyboard::Command::Paste); }
};

/// Keys as symbol and modifier, which GoogleTest can compare and print.
QList<std::pair<Keysym, Keysym>> named(const Keystrokes& strokes)
{
    QList<std::pair<Keysym, Keysym>> names;
    for (const Keystroke& stroke : strokes)
        names.append({stroke.symbol, stroke.modifier});
    return names;
}

TEST_F(CompositorKeyboardTest, TypesWhatEveryApplicationReadsFromKeys)
{
    const QString text = "printf \"%s\\n\" Äé→中 Привет ~/a|b\tend\n";
    ASSERT_TRUE(await(keyboard.type(text)));
    EXPECT_EQ(named(pressed), named(keysOf(text)));
    EXPECT_TRUE(pastes.isEmpty());
    EXPECT_EQ(clipboard.text(), "kept");
}

TEST_F(CompositorKeyboardTest, PastesATextWithACharacterBeyondSixteenBitsWholeAndPutsTheClipboardBack)
{
    for (const QString& text : {QString("echo \"é→中😀\""), QString("😀"), QString("a 𝔸 b")}) {
        SCOPED_TRACE(text.toStdString());
        pressed.clear();
        pastes.clear();
        ASSERT_TRUE(await(keyboard.type(text)));
        EXPECT_EQ(named(pressed), named(paste())); // Not one key of the text itself.
        EXPECT_EQ(pastes, QStringList{text + '|' + text});
        EXPECT_EQ(clipboard.text(), "kept");
    }
}

TEST_F(CompositorKeyboardTest, TypesOverTheSelectionThatItReplaces)
{
    ASSERT_TRUE(await(keyboard.press(Keyboard::Command::Copy)));
    ASSERT_TRUE(await(keyboard.type("I have a cat 🐈")));
    const Keystrokes expected{{XKB_KEY_Insert, XKB_KEY_Control_L}, {XKB_KEY_space}, {XKB_KEY_BackSpace}, paste()[0]};
    EXPECT_EQ(named(pressed), named(expected));

    // Only the next text replaces it.
    pressed.clear();
    ASSERT_TRUE(await(keyboard.type("🐈")));
    EXPECT_EQ(named(pressed), named(paste()));
}

TEST_F(CompositorKeyboardTest, FailsWhenThePasteIsNotTakenAndLeavesTheTextToBePasted)
{
    applicationPastes = false;
    const Result<> typed = await(keyboard.type("echo 😀"));
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.error().message, "The focused application did not paste the text.");
    EXPECT_EQ(named(pressed), named(paste()));
    EXPECT_EQ(clipboard.text(), "echo 😀");
}

} // namespace
} // namespace orv
