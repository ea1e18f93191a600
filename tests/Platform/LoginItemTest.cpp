#include "Platform/LoginItem.h"

#include "Support/SmallDisk.h"
#include "Support/Testing.h"

#include <QProcess>

namespace orv {
namespace {

QString entryIn(const QTemporaryDir& config)
{
    return QDir(config.filePath("autostart")).entryInfoList(QDir::Files).value(0).filePath();
}

TEST(LoginItem, ADesktopStartsExactlyThatProgram)
{
    for (const QString name : {"with space", "$HOME `id` \"it's\" back\\slash", "100%f é"}) {
        const QTemporaryDir folder;
        const QString program = folder.filePath(name);
        writeFile(program, "#!/bin/sh\ntouch \"$0.ran\"\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
        ASSERT_TRUE(LoginItem(folder.path(), program).setEnabled(true));

        EXPECT_EQ(QProcess::execute("gio", {"launch", entryIn(folder)}), 0);
        EXPECT_TRUE(eventually([&] { return QFile::exists(program + ".ran"); })) << qPrintable(name);
    }
}

TEST(LoginItem, ReportsTheTrueState)
{
    const QTemporaryDir config;
    LoginItem item(config.path(), "/bin/true");
    EXPECT_TRUE(item.setEnabled(false));
    EXPECT_TRUE(item.setEnabled(true) && item.isEnabled());

    writeFile(entryIn(config), contentsOf(entryIn(config)) + "Hidden=true\n");
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(item.setEnabled(false));
    EXPECT_EQ(entryIn(config), "");

    writeFile(config.filePath("a file"), {});
    EXPECT_FALSE(LoginItem(config.filePath("a file"), "/bin/true").setEnabled(true));
}

TEST(LoginItem, AFullOrReadOnlyDiskKeepsTheEntryAndSaysSo)
{
    SmallDisk::run([](SmallDisk& disk) {
        ASSERT_TRUE(LoginItem(disk.path(), "/bin/true").setEnabled(true));
        const QString entry = QDir(disk.path("autostart")).entryInfoList(QDir::Files).value(0).filePath();
        const QByteArray written = contentsOf(entry);

        disk.fill();
        EXPECT_FALSE(LoginItem(disk.path(), "/bin/false").setEnabled(true));
        EXPECT_EQ(contentsOf(entry), written);
        disk.makeReadOnly();
        EXPECT_FALSE(LoginItem(disk.path(), "/bin/false").setEnabled(true));
        EXPECT_FALSE(LoginItem(disk.path(), "/bin/false").setEnabled(false));
        EXPECT_EQ(contentsOf(entry), written);
    });
}

} // namespace
} // namespace orv
