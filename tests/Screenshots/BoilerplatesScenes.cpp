#include "Screenshots/Scene.h"

namespace orv {
namespace {

TEST_F(Scene, Boilerplates)
{
    app.seed("boilerplates-settings.json", R"({"workspacePath":"~/Workspace","lastUsedTemplateID":"Mobile App iOS"})");
    writeFile(desktop.home("Workspace/weather/README.md"), "");
    app.start();

    desktop.press("ctrl+alt+n");
    desktop.waitForWindow("Boilerplates");
    capture("boilerplates");
    desktop.type("zz");
    app.find("No template matches");
    capture("boilerplates-no-match");

    desktop.press("BackSpace BackSpace Left Return");
    app.find("will be created in");
    capture("boilerplates-naming");
    desktop.type("weather\n");
    app.find("A folder already exists");
    capture("boilerplates-name-taken");
    desktop.type("-station\n");
    app.find("Open in Editor");
    capture("boilerplates-done");
}

TEST_F(Scene, BoilerplatesOfOnesOwn)
{
    for (const QString name : {"Browser extension", "Command-line tool", "Library", "Static site", "Terraform module"})
        app.seed("Boilerplates/" + name + "/README.md", "");
    app.seed("Boilerplates/api/boilerplate.json",
             R"({"name":"Service with Postgres, a job queue, tracing and a deployment pipeline","icon":"lang-go"})");
    app.start();

    desktop.press("ctrl+alt+n");
    desktop.waitForWindow("Boilerplates");
    capture("boilerplates-many");
    desktop.press("Up");
    capture("boilerplates-scrolled");
    desktop.press("Return");
    app.find("will be created in");
    desktop.type("a name that is longer than the field is wide, as some people like their folders to be");
    capture("boilerplates-naming-long");

    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");
    app.click("Boilerplates");
    capture("boilerplates-settings");
    app.hover("built-in");
    desktop.scroll(10);
    capture("boilerplates-settings-templates");

    app.click("Choose…");
    desktop.waitForWindow("Workspace");
    capture("file-chooser", "Workspace");
}

} // namespace
} // namespace orv
