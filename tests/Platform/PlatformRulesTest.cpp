#include "Platform/ClipboardFormats.h"
#include "Platform/Keystrokes.h"
#include "Platform/WindowSystem.h"
#include "Platform/X11/Typist.h"
#include "Support/Testing.h"

namespace orv {
namespace {

TEST(Keystrokes, EachCharacterIsOneStrokeAndUntypableTextIsRefusedWhole)
{
    const Result<Keystrokes> strokes = keystrokesFor("é😀\r\n\r\t");
    ASSERT_TRUE(strokes);
    const auto is = [](Keysym symbol) { return testing::Field(&Keystroke::symbol, symbol); };
    EXPECT_THAT(*strokes, testing::ElementsAre(is(0xe9), is(0x101f600), is(0xff0d), is(0xff0d), is(0xff09)));

    for (const QString& text : {QString("a\x03"), QString("\x1b[A"), QString("😀").left(1)})
        EXPECT_FALSE(keystrokesFor(text));
}

TEST(X11Typing, RefusesWholeATextThatChromiumWouldReadAsOtherKeys)
{
    // Measured in Chromium: these came out as accents over the next letter, or started a Compose sequence.
    for (const QString& text : {QString("git commit -m \"x﹐y\""), QString("ﹻ"), QString("ﺌ"), QString("mail＠host")}) {
        const Result<> typed = x11::pressKeys(*keystrokesFor(text), {});
        ASSERT_FALSE(typed) << text.toStdString();
        EXPECT_EQ(typed.error().message,
                  "The text holds a character that some applications read as a dead or Compose key.");
    }
}

TEST(ClipboardFormats, TextHasOneNameAndOrdersAreNoFormats)
{
    const QByteArrayList targets{"TARGETS", "DELETE", "STRING", "text/plain;charset=utf-8", "text/html", "UTF8_STRING"};
    EXPECT_EQ(ClipboardFormats::formatsOf(targets), (QStringList{"text/plain", "text/html"}));
    EXPECT_EQ(ClipboardFormats::targetFor("text/plain", targets), "UTF8_STRING");
    EXPECT_EQ(ClipboardFormats::targetFor("image/png", targets), std::nullopt);
}

TEST(WindowClasses, TellTerminalsFromOtherApplications)
{
    for (const char* name : {"XTerm", "UXTerm", "Gnome-terminal", "org.kde.konsole", "st-256color",
                             "org.wezfurlong.wezterm", "kitty", "URxvt", "qterminal"})
        EXPECT_TRUE(isTerminal({.windowClass = name})) << name;
    for (const char* name : {"", "Code", "firefox", "jetbrains-studio", "Mattermost", "Postman"})
        EXPECT_FALSE(isTerminal({.windowClass = name})) << name;
}

} // namespace
} // namespace orv
