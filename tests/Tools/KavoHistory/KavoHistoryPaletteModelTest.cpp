#include "Tools/KavoHistory/KavoHistoryPaletteModel.h"

#include "Support/Testing.h"

namespace orv {
namespace {

/// The list from top to bottom, with [days] and (projects).
QString outline(const KavoHistoryPaletteModel& model)
{
    QStringList lines;
    for (int index = 0; index < model.rowCount(); ++index) {
        const auto& [day, project] = model.headings(index);
        if (day)
            lines.append('[' + *day + ']');
        if (project)
            lines.append('(' + *project + ')');
        lines.append(model.filtered()[index].title);
    }
    return lines.join(' ');
}

TEST(KavoHistoryList, GroupsWhatMatchesByDayAndThenByProject)
{
    const QDateTime lately = QDateTime::currentDateTime().addDays(-3);
    const QDateTime longAgo = lately.addYears(-1);
    KavoHistoryPaletteModel model;
    model.reset({
        {.title = "A1", .cwd = "/work/app", .lastActivity = lately},
        {.agent = SessionAgent::Codex, .title = "B1", .cwd = "/play/app", .lastActivity = lately},
        {.agent = SessionAgent::Codex, .title = "A2", .cwd = "/work/app", .lastActivity = lately},
        {.title = "A3", .cwd = "/work/app", .lastActivity = longAgo},
        {.title = "U1", .lastActivity = longAgo},
    });

    const std::pair<QString, QString> cases[] = {
        {"", "[Previous 7 Days] (app) A1 A2 (app) B1 [Older] (app) A3 (unknown project) U1"},
        {"CODEX", "[Previous 7 Days] (app) B1 (app) A2"},
        {"unknown", "[Older] (unknown project) U1"},
        {"a3", "[Older] (app) A3"},
        {"work", ""},
    };
    for (const auto& [query, expected] : cases) {
        model.setQuery(query);
        EXPECT_EQ(outline(model), expected);
    }
}

} // namespace
} // namespace orv
