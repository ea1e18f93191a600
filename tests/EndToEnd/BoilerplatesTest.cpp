#include "Support/EndToEnd.h"

#include <QDirIterator>

#include <sys/stat.h>

namespace orv {
namespace {

struct Boilerplates : EndToEndTest {
    static constexpr auto placeholder = "__PROJECT_NAME__";

    void open()
    {
        desktop.press("ctrl+alt+n");
        desktop.waitForWindow("Boilerplates");
    }

    void create(const QString& filter, const QString& name)
    {
        open();
        desktop.type(filter + '\n' + name + '\n');
    }

    void close()
    {
        desktop.press("ctrl+alt+n");
        desktop.waitForWindowToClose("Boilerplates");
    }

    void openSettings()
    {
        desktop.press("ctrl+alt+t");
        desktop.waitForWindow("Settings");
        app.click("Boilerplates");
    }

    void chooseFolder(const QString& dialog, const QString& path)
    {
        desktop.waitForWindow(dialog);
        desktop.type(path + '\n');
        desktop.waitForWindowToClose(dialog);
    }

    /// Every file below the folder, by its relative path.
    static QMap<QString, QByteArray> filesIn(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
            const QString path = each.next();
            files.insert(QDir(folder).relativeFilePath(path), contentsOf(path));
        }
        return files;
    }
};

TEST_F(Boilerplates, MakesAProjectFromEachBuiltInAndRefusesItsNameAgain)
{
    app.start();
    const std::tuple<QString, QString, QString, QByteArray> projects[] = {
        {"ios", "Kite", "Kite/App.swift", "struct KiteApp: App"},
        {"android", "Droid", "settings.gradle.kts", "rootProject.name = \"Droid\""},
        {"react", "My Site", "package.json", "\"name\": \"My Site\""},
    };
    for (const auto& [filter, name, file, line] : projects) {
        create(filter, name);
        EXPECT_TRUE(app.sees(Named(name + " created from ").in("Toast")));
        EXPECT_TRUE(app.sees(Named("~/Workspace/" + name).in("Boilerplates")));
        close();

        const QMap<QString, QByteArray> files = filesIn(desktop.home("Workspace/" + name));
        EXPECT_TRUE(files[file].contains(line));
        EXPECT_TRUE(files.contains(".gitignore"));
        EXPECT_FALSE(files.contains("boilerplate.json"));
        EXPECT_FALSE(files.keys().join(' ').contains(placeholder) || files.values().join().contains(placeholder));
    }

    const QMap<QString, QByteArray> before = filesIn(desktop.home("Workspace"));
    create("android", "Kite");
    EXPECT_TRUE(app.sees("A folder already exists at ~/Workspace/Kite."));
    EXPECT_EQ(filesIn(desktop.home("Workspace")), before);

    app.restart();
    open();
    EXPECT_TRUE(app.sees("Web App · Vite React", &SeenElement::isSelected));
}

TEST_F(Boilerplates, AnAddedTemplateKeepsItsScriptAndItsBinaryAndOpensInTheEditor)
{
    const QByteArray binary = QByteArray("\x89\0\xFF", 3) + placeholder;
    writeFile(desktop.home("Kit/logo.bin"), binary);
    writeFile(desktop.home("Kit/run.sh"), "#!/bin/sh\necho __PROJECT_NAME__");
    chmod(qPrintable(desktop.home("Kit/run.sh")), 0755);
    QDir().mkdir(desktop.home("Code"));
    app.seed("open-project.json", R"({"command":"cd %path && ./run.sh > opened","copyResume":false})");
    app.start();

    openSettings();
    app.click("Add Template…");
    chooseFolder("Choose a folder to use as a project template", desktop.home("Kit"));
    EXPECT_TRUE(app.sees(Named("Kit").exactly().in("Settings")));
    app.click("Choose…");
    chooseFolder("Workspace", desktop.home("Code"));
    EXPECT_TRUE(app.sees("~/Code"));

    open();
    app.click("2 files · custom");
    app.find("will be created in ~/Code");
    desktop.type("a/b");
    EXPECT_TRUE(app.sees("~/Code/a-b"));
    app.click(Named("Create").exactly());
    app.click("Open in Editor");

    desktop.waitForWindowToClose("Boilerplates");
    EXPECT_TRUE(eventually([&] { return contentsOf(desktop.home("Code/a-b/opened")) == "a-b\n"; }));
    EXPECT_EQ(contentsOf(desktop.home("Code/a-b/logo.bin")), binary);
}

TEST_F(Boilerplates, AFailedLaunchSaysWhy)
{
    app.seed("open-project.json", R"({"command":"echo No editor >&2; false","copyResume":false})");
    app.start();
    create("ios", "Kite");
    app.find("Open in Editor");
    desktop.press("Return");
    EXPECT_TRUE(app.sees("Couldn't open the project"));
    EXPECT_TRUE(app.sees("No editor"));
}

TEST_F(Boilerplates, ADeletedBuiltInStaysDeletedAndRestoringSparesAnEditedOne)
{
    app.start();
    openSettings();
    app.click("Remove this template");
    EXPECT_TRUE(app.doesNotSee("Mobile App · Android"));
    app.seed("Boilerplates/Mobile App iOS/README.md", "Mine");

    app.restart();
    openSettings();
    app.find("Mobile App · iOS");
    EXPECT_TRUE(app.doesNotSee("Mobile App · Android"));
    app.click("Restore Built-ins");
    EXPECT_TRUE(app.sees("Mobile App · Android"));
    EXPECT_EQ(contentsOf(app.data("Boilerplates/Mobile App iOS/README.md")), "Mine");
}

TEST_F(Boilerplates, TheGridKeepsItsSelectionInViewAndEscapeLeadsBack)
{
    Terminal terminal(desktop);
    for (int number = 10; number < 21; ++number)
        app.seed(QString("Boilerplates/Stack %1/file").arg(number), "");
    app.start();
    const auto isSelectedInView = [](const SeenElement& tile) {
        return tile.isSelected && tile.viewport.contains(tile.area);
    };

    open();
    for (const auto& [keys, tile] : {std::pair{"Left", "Stack 20"}, {"Down", "Web App"}, {"Up Up Right", "Stack 18"}}) {
        desktop.press(keys);
        EXPECT_TRUE(app.sees(tile, isSelectedInView));
    }
    desktop.press("Return");
    app.find("Name the project");
    desktop.press("Escape");
    EXPECT_TRUE(app.sees("Stack 18", isSelectedInView));

    desktop.type("zz");
    EXPECT_TRUE(app.sees("No template matches"));
    desktop.press("Return Escape");
    terminal.waitForFocus();
    desktop.type("x");
    EXPECT_TRUE(terminal.receives("x"));
}

} // namespace
} // namespace orv
