#include "Tools/GenerateImage/History/DesktopCopy.h"

#include "Support/Testing.h"

#include <csignal>
#include <sys/resource.h>

namespace orv {
namespace {

struct DesktopCopy : testing::Test {
    QTemporaryDir home;
    QDir desktop{home.filePath("Desktop")};

    /// The name of the new file; empty when there is none.
    QString save(const QString& prompt, const QByteArray& data = "picture")
    {
        return QFileInfo(saveToDesktop(desktop.path(), data, prompt, "png").value_or("")).fileName();
    }
};

TEST_F(DesktopCopy, IsNamedAfterThePrompt)
{
    const std::pair<QString, QString> names[] = {
        {"a red fox, at dusk!", "Generated Image - a red fox at dusk.png"},
        {"a red fox at dusk", "Generated Image - a red fox at dusk 2.png"},
        {"!!!", "Generated Image.png"},
        {"../../etc/pass\nwd", "Generated Image - etcpasswd.png"},
        {"🦊 żółw  狐", "Generated Image - żółw  狐.png"},
        {QString(60, 'a'), "Generated Image - " + QString(40, 'a') + ".png"},
        {QString(39, 'b') + " tail", "Generated Image - " + QString(39, 'b') + ".png"},
    };
    for (const auto& [prompt, name] : names)
        EXPECT_EQ(save(prompt), name);
}

TEST_F(DesktopCopy, LosesWholeCharactersUntilItsNameFits)
{
    const QString character = QString::fromUtf8("\u0915\u0941\u0902"); // One character of nine bytes.
    EXPECT_EQ(save(character.repeated(40)), "Generated Image - " + character.repeated(25) + ".png");
    EXPECT_EQ(save(character.repeated(40)), "Generated Image - " + character.repeated(25) + " 2.png");
    EXPECT_EQ(save('a' + QString(200, QChar(0x0301))), "Generated Image.png");
}

TEST_F(DesktopCopy, NeverWritesOverAFileOrThroughALink)
{
    writeFile(desktop.filePath("Generated Image - fox.png"), "mine");
    QFile::link(home.filePath("target"), desktop.filePath("Generated Image - fox 2.png"));

    EXPECT_EQ(save("fox"), "Generated Image - fox 3.png");
    EXPECT_EQ(contentsOf(desktop.filePath("Generated Image - fox.png")), "mine");
    EXPECT_FALSE(QFile::exists(home.filePath("target")));
}

TEST_F(DesktopCopy, LeavesNothingBehindWhenTheWriteFails)
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4096, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    const QString name = save("fox", QByteArray(10'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(name, "");
    EXPECT_TRUE(desktop.exists() && desktop.isEmpty());
}

} // namespace
} // namespace orv
