#include "Tools/InjectMD/Injection.h"

#include "Core/Panels/ToastController.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"
#include "Tools/InjectMD/InjectionTarget.h"

#include <QWindow>

namespace orv {
namespace {

struct Injection : testing::Test {
    const QDir home = QDir::home();
    const QDir project{home.filePath("project")};

    void SetUp() override { ASSERT_TRUE(home.mkpath("project/docs")); }
};

TEST_F(Injection, EndsInAToastThatRevealsTheFile)
{
    await(inject({.fileName = "AGENTS.md", .text = "text"}, project.path()));

    const std::optional<ToastContent> toast = ToastController::shared().current();
    ASSERT_TRUE(toast && toast->onTap);
    EXPECT_EQ(toast->detail, "~/project/AGENTS.md");
    toast->onTap();
    EXPECT_EQ(FakeDesktop::shared().workspace.revealed, QStringList{project.filePath("AGENTS.md")});
}

TEST_F(Injection, IsNotConfirmedByAReturnThatIsStillHeld)
{
    writeFile(project.filePath("AGENTS.md"), "mine");
    await(inject({.fileName = "AGENTS.md", .text = "text"}, project.path()));
    ASSERT_TRUE(eventually([] { return QApplication::activeWindow() != nullptr; }));
    const QPointer alert = QApplication::activeWindow();
    const auto send = [&](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(alert->windowHandle(), &event);
    };

    send(QEvent::KeyRelease, 1000);
    send(QEvent::KeyPress, 1000);
    ASSERT_TRUE(alert->isVisible());

    send(QEvent::KeyRelease, 1020);
    send(QEvent::KeyPress, 1500);
    EXPECT_TRUE(eventually([] { return ToastController::shared().current().has_value(); }));
    EXPECT_EQ(contentsOf(project.filePath("AGENTS.md")), "text");
}

TEST_F(Injection, ReplacesALinkAndNeverWhatItLeadsTo)
{
    writeFile(home.filePath(".bashrc"), "mine");
    for (const char* victim : {".bashrc", ".not-there-yet"}) {
        const InjectionTarget target(project.path(), "AGENTS.md");
        QFile::remove(target.path());
        EXPECT_FALSE(target.exists());
        ASSERT_TRUE(QFile::link(home.filePath(victim), target.path()));

        EXPECT_TRUE(target.exists());
        EXPECT_TRUE(target.write("injected"));
        EXPECT_FALSE(QFileInfo(target.path()).isSymLink());
        EXPECT_EQ(contentsOf(target.path()), "injected");
    }
    EXPECT_EQ(contentsOf(home.filePath(".bashrc")), "mine");
    EXPECT_FALSE(home.exists(".not-there-yet"));
}

TEST_F(Injection, WritesOnlyInsideTheFolderAndLeavesNothingBehindOnFailure)
{
    ASSERT_TRUE(home.mkdir("project-other"));
    ASSERT_TRUE(QFile::link(home.filePath("project-other"), project.filePath("out")));
    const QStringList refused{"",         " ",     ".",    "..",          "../A.md", home.filePath("A.md"),
                              "out/A.md", "docs/", "docs", "missing/A.md"};
    for (const QString& name : refused)
        EXPECT_FALSE(InjectionTarget(project.path(), name).write("text")) << name.toStdString();
    EXPECT_FALSE(InjectionTarget(home.filePath("deleted"), "A.md").write("text"));

    EXPECT_THAT(project.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::ElementsAre("docs", "out"));
    EXPECT_TRUE(QDir(home.filePath("project-other")).isEmpty());
    EXPECT_FALSE(home.exists("A.md") || home.exists("deleted"));
    EXPECT_TRUE(InjectionTarget(project.path(), "docs/A.md").write("text"));
}

} // namespace
} // namespace orv
