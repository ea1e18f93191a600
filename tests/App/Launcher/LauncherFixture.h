#pragma once

#include "App/Launcher/ToolLauncherModel.h"
#include "Support/TestTool.h"
#include "Support/Testing.h"

#include <deque>

namespace orv {

/// A launcher model over fourteen tools with the ids "a" to "n", named "Tool a" to "Tool l", "Extra m" and "Extra n".
struct LauncherFixture : testing::Test {
    QTemporaryDir folder;
    SettingsStore store{folder.filePath("settings.json")};
    ToolRegistry registry{store};
    std::deque<TestTool> tools;
    ToolLauncherModel model{registry};

    LauncherFixture()
    {
        QList<ToolItem> items;
        for (const QChar id : QString("abcdefghijklmn"))
            items << &tools.emplace_back(
                ToolInfo{.id = id, .name = QString(id < u'm' ? "Tool " : "Extra ") + id, .icon = "app"});
        registry.bootstrap(items);
        model.reset();
    }

    /// The ids shown, the pinned ones in upper case and the selected one in brackets.
    [[nodiscard]] QString grid() const
    {
        QString text;
        for (const Tool* tool : model.items()) {
            const QString id = registry.isPinned(tool->id()) ? tool->id().toUpper() : tool->id();
            text += tool == model.selectedItem() ? "[" + id + "]" : id;
        }
        return text;
    }
};

} // namespace orv
