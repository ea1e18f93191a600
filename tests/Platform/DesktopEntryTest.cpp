#include "Platform/DesktopEntry.h"

#include "Support/Testing.h"

namespace orv {
namespace {

using testing::HasSubstr;

struct PortalEntry : testing::Test {
    const QTemporaryDir home;
    const QString mine = home.filePath("applications");
    const QString system = home.filePath("system/applications");
    const QString file = "/local.orv.Orv.desktop";

    [[nodiscard]] PortalDesktopEntry entryFor(const QString& program) const
    {
        return PortalDesktopEntry(mine, {mine, system}, program);
    }
};

TEST_F(PortalEntry, IsWrittenForTheRunningProgramHiddenFromMenusAndFollowsItWhenItMoves)
{
    ASSERT_TRUE(entryFor("/src/orv/build/release/orv").update());
    const QByteArray written = contentsOf(mine + file);
    EXPECT_THAT(written.toStdString(), HasSubstr("\nExec=\"/src/orv/build/release/orv\"\n"));
    EXPECT_THAT(written.toStdString(), HasSubstr("\nNoDisplay=true\n"));
    EXPECT_THAT(written.toStdString(), HasSubstr("\nIcon=local.orv.Orv\n"));

    ASSERT_TRUE(entryFor("/elsewhere/orv").update());
    EXPECT_THAT(contentsOf(mine + file).toStdString(), HasSubstr("\nExec=\"/elsewhere/orv\"\n"));
}

TEST_F(PortalEntry, GoesOnceTheSystemHasOneAndNeverTouchesTheUsersOwn)
{
    ASSERT_TRUE(entryFor("/src/orv").update());
    writeFile(system + file, "[Desktop Entry]\nExec=orv\n");
    ASSERT_TRUE(entryFor("/src/orv").update());
    EXPECT_FALSE(QFile::exists(mine + file));

    writeFile(mine + file, "[Desktop Entry]\nName=Mine\nExec=orv --mine\n");
    for (const QString& folder : {mine, system}) {
        ASSERT_TRUE(PortalDesktopEntry(mine, {folder}, "/src/orv").update());
        EXPECT_EQ(contentsOf(mine + file), "[Desktop Entry]\nName=Mine\nExec=orv --mine\n");
    }
}

TEST_F(PortalEntry, SaysWhyItCouldNotBeWritten)
{
    writeFile(home.filePath("file"), "");
    const Result<> updated = PortalDesktopEntry(home.filePath("file"), {}, "/src/orv").update();
    ASSERT_FALSE(updated);
    EXPECT_THAT(updated.error().message.toStdString(), HasSubstr("Could not write "));
}

} // namespace
} // namespace orv
