#include "Tools/Boilerplates/BoilerplatesSettingsView.h"

#include "Base/Log.h"
#include "Core/Panels/SettingsPage.h"
#include "Core/Text/Paths.h"
#include "Platform/Desktop.h"
#include "Tools/Boilerplates/BoilerplateIcon.h"
#include "UI/Windows/FileChooser.h"

#include <QApplication>

namespace orv {
namespace {

Task<> chooseWorkspace(BoilerplatesSettings& settings)
{
    const FileChooser chooser{.kind = FileChooser::Kind::Folder,
                              .title = "Workspace",
                              .prompt = "Use as Workspace",
                              .startFolder = expandingTilde(settings->workspacePath)};
    const QStringList chosen = co_await choosePaths(chooser, QApplication::activeWindow());
    if (!chosen.isEmpty())
        settings.set(&BoilerplatesOptions::workspacePath, chosen.first());
}

Task<> importTemplate(BoilerplateStore& store)
{
    const FileChooser chooser{.kind = FileChooser::Kind::Folder,
                              .title = "Choose a folder to use as a project template",
                              .prompt = "Add Template"};
    const QStringList chosen = co_await choosePaths(chooser, QApplication::activeWindow());
    if (chosen.isEmpty())
        co_return;
    if (const auto imported = co_await store.importTemplate(chosen.first()); !imported)
        logLine("Boilerplate import failed: " + imported.error().message);
}

Section howItWorks()
{
    return HowItWorks({
        {"keyboard",
         "Press the shortcut — your templates float up as tiles. Pick one, name the project, ↩ creates it."},
        {"folder.badge.gearshape",
         "A template is just a folder of files. __PROJECT_NAME__ in file names or contents becomes the project's "
         "name."},
        {"arrow.up.forward.app",
         "After creating, open the project straight in your editor — it uses your Open Project command."},
    });
}

Section workspace(BoilerplatesSettings& settings)
{
    const Row folder{
        Text([&] { return abbreviatingHome(settings->workspacePath); })
            .style(TextStyle::Callout)
            .monospaced()
            .secondary()
            .truncateMiddle(),
        Spacer(),
        Button("Choose…", [&] { chooseWorkspace(settings); }),
    };
    return Section{folder}
        .header("Workspace")
        .footer(
            "New projects are created inside this folder. It's created for you the first time if it doesn't exist.");
}

View templateRow(BoilerplateStore& store, const Boilerplate& boilerplate)
{
    return Row{
        BoilerplateIcon(boilerplate, 22),
        Text(boilerplate.name),
        CapsuleBadge("built-in", Theme::blue, Theme::faded(Theme::accent, 0.25)).visible(boilerplate.isBuiltIn),
        Spacer(),
        Text(QString("%1 files").arg(boilerplate.fileCount)).style(TextStyle::Caption).tertiary(),
        SymbolButton("magnifyingglass", "Show in Files",
                     [boilerplate] { Desktop::shared().workspace->reveal(boilerplate.folder); }),
        SymbolButton("trash", "Remove this template", [&store, boilerplate] { store.remove(boilerplate); }),
    }
        .spacing(10);
}

Section templates(BoilerplateStore& store, const QList<Boilerplate>& boilerplates)
{
    const Section section =
        Section()
            .header("Templates")
            .footer(
                "Add any folder as a template — or drop folders straight into the templates directory. An optional "
                R"(boilerplate.json gives one a display name and icon: {"name": "My Stack", "icon": "shippingbox.fill"}.)");
    for (const Boilerplate& boilerplate : boilerplates)
        section.add(templateRow(store, boilerplate));
    return section.add(Row{
        Button("Add Template…", "plus", [&] { importTemplate(store); }),
        Button("Open Templates Folder", [&] { Desktop::shared().workspace->open(QUrl::fromLocalFile(store.root())); }),
        Spacer(),
        Button("Restore Built-ins", [&] { store.seedBuiltIns(); }).small(),
    });
}

} // namespace

View BoilerplatesSettingsView(BoilerplateStore& store, BoilerplatesSettings& settings)
{
    return Form{
        howItWorks(),
        workspace(settings),
        Dynamic([&] { return store.boilerplates(); }, std::bind_front(templates, std::ref(store))),
    }
        .observing(store, settings);
}

} // namespace orv
