#include "Core/Text/Paths.h"

#include "Support/Testing.h"

namespace orv {
namespace {

TEST(Paths, ShowOnlyTheHomeFolderItselfAsATilde)
{
    const QString home = QDir::homePath();
    for (const QString& path : {home, home + "/app", home + "-other/app", "/srv" + home}) {
        const bool isInHome = path == home || path == home + "/app";
        EXPECT_EQ(abbreviatingHome(path).contains('~'), isInHome) << path.toStdString();
        EXPECT_EQ(expandingTilde(abbreviatingHome(path)), path);
    }
    EXPECT_EQ(expandingTilde("~other/app"), "~other/app");
}

TEST(Paths, HaveANameWhateverTheyEndIn)
{
    EXPECT_EQ(lastPathComponent("/srv/my app//"), "my app");
    EXPECT_EQ(lastPathComponent("claude"), "claude");
    EXPECT_EQ(lastPathComponent("/"), "/");
    EXPECT_EQ(lastPathComponent(""), "");
}

} // namespace
} // namespace orv
