#include "Platform/Clipboard.h"
#include "Support/Desktop/Probe.h"
#include "Support/EndToEnd.h"

#include <QRandomGenerator>

#include <csignal>

namespace orv {
namespace {

using X11Services = EndToEndTest;

QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

TEST_F(X11Services, TypesLongMixedTextExactlyUnderEachLayout)
{
    const QString text = mixedText(600) + "\tend\n";
    for (const char* layout : {"us", "de", "ru", "ru,us"}) {
        desktop.run({"setxkbmap", layout});
        Terminal terminal(desktop);
        desktop.run(probe({"type"}), text.toUtf8());
        EXPECT_TRUE(terminal.receives(text)) << layout;
    }
}

TEST_F(X11Services, TypingStopsWhenTheFocusMoves)
{
    Terminal other(desktop);
    Terminal target(desktop);
    Process& typist = desktop.start(probe({"type"}), mixedText(100'000).toUtf8());
    waitUntil("typing has begun", [&] { return !target.received().isEmpty(); });

    other.focus();

    EXPECT_TRUE(prints(typist, "The focus moved to another window."));
    EXPECT_LE(other.received().toUcs4().size(), 16);
}

TEST_F(X11Services, ClipboardCarriesLargeContentBothWays)
{
    const QByteArray bytes = noise(20 << 20);
    desktop.setClipboard(bytes, "image/png");
    EXPECT_TRUE(desktop.run(probe({"read-clipboard", "image/png"})) == bytes);
    EXPECT_TRUE(prints(desktop.start(probe({"read-clipboard", "text/plain"})), "nothing"));

    const quint32 before = desktop.display().ownerOf("CLIPBOARD");
    Process& owner = desktop.start(probe({"offer-clipboard", "image/jpeg"}), bytes);
    waitUntil("it is offered", [&] { return desktop.display().ownerOf("CLIPBOARD") != before; });
    EXPECT_TRUE(desktop.clipboard("image/jpeg") == bytes);

    desktop.setClipboard("another");
    EXPECT_TRUE(prints(owner, "12")) << "Each copy counts once.";
}

TEST_F(X11Services, ReadingFromAFrozenClipboardOwnerGivesUp)
{
    Process& owner = desktop.start({"xclip", "-quiet", "-selection", "clipboard"}, "é");
    ASSERT_TRUE(desktop.clipboardHolds("é"));

    owner.signal(SIGSTOP);
    EXPECT_TRUE(
        prints(desktop.start(probe({"read-clipboard", "text/plain"})), Clipboard::unanswered().message.toUtf8()));
}

TEST_F(X11Services, SelectionCountsOnlyWhileItsOwnerHasTheFocus)
{
    Terminal selected(desktop, "echo word; exec cat");
    const QPoint firstWord = desktop.window(selected.title())->area.topLeft() + QPoint(10, 8);
    Process* reader = nullptr;
    waitUntil("the word is selected and read", [&] {
        desktop.doubleClick(firstWord);
        reader = &desktop.start(probe({"read-selection"}));
        return reader->wait() == 0 && reader->output() == "word";
    });

    Terminal other(desktop);
    EXPECT_TRUE(prints(desktop.start(probe({"read-selection"})), "nothing"));
}

TEST_F(X11Services, CaptureShowsNoTraceOfAWindowThatIsStillFadingOut)
{
    const QImage pattern = testPattern(desktop.display().bounds().size());
    desktop.setWallpaper(pattern);
    const auto captured = [this] {
        return QImage::fromData(desktop.run(probe({"capture", "101", "52", "300", "200"})));
    };
    EXPECT_EQ(captured(), pattern.copy(101, 52, 300, 200));

    desktop.start({"picom", "--config", "/dev/null", "--backend", "xrender", "--fading"});
    waitUntil("the compositor runs", [this] { return desktop.display().ownerOf("_NET_WM_CM_S0") != 0; });
    desktop.environment.insert("QT_SCALE_FACTOR", "1.5");
    EXPECT_EQ(captured(), pattern.copy(152, 78, 450, 300));
}

TEST_F(X11Services, KeyringIsAskedAnewAndMayBeMissingOrFrozen)
{
    const QString trigger = desktop.home("ask");
    Process& reader = desktop.start(probe({"follow-secret", "ximrqg-hvara", trigger}));
    const auto ask = [&] {
        const qsizetype before = reader.output().size();
        writeFile(trigger, {});
        waitUntil("it has asked", [&] { return reader.output().size() > before; });
        return reader.output().mid(before).trimmed();
    };
    const auto comesToRead = [&](const QByteArray& secret) {
        return eventually([&] { return ask() == secret; }, patience);
    };
    EXPECT_EQ(ask(), "-");

    Process& keyring = desktop.startKeyring();
    desktop.storeAccessToken("first é");
    EXPECT_TRUE(comesToRead("first é"));

    keyring.signal(SIGSTOP);
    EXPECT_EQ(ask(), "-");
    EXPECT_EQ(ask(), "-");
    keyring.signal(SIGCONT);

    desktop.run(probe({"store-secret", "ximrqg-hvara"}), "second");
    EXPECT_TRUE(comesToRead("second"));
    EXPECT_EQ(desktop.run({"secret-tool", "search", "--all", "account", "ximrqg-hvara"}).count("secret = "), 1);

    desktop.run({"secret-tool", "store", "--label=Orv", "service", "other", "account", "ximrqg-hvara"}, "foreign");
    EXPECT_TRUE(comesToRead("second"));
}

} // namespace
} // namespace orv
