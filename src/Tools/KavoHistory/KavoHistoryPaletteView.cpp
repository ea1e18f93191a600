#include "Tools/KavoHistory/KavoHistoryPaletteView.h"

#include "Core/Panels/PanelViews.h"
#include "Core/Text/RelativeDates.h"
#include "Tools/Shared/CommandIconTile.h"

namespace orv {
namespace {

View DateHeader(const QString& title)
{
    return GroupHeading(title.toUpper()).padding({12, 10, 12, 2});
}

View ProjectHeader(const QString& name)
{
    return Row{Symbol("folder.fill").fontSize(14).medium(), Text(name).style(TextStyle::Footnote).monospaced()}
        .spacing(6)
        .secondary()
        .padding(12, 4);
}

Views SessionRow(const KavoSession& session)
{
    const QString branch = session.gitBranch.value_or(QString());
    // A copy: the table outlives it, but the compiler cannot see that through the temporary name.
    const CommandIcon icon = CommandIcon::find(session.agent == SessionAgent::Claude ? "claude" : "codex");
    return {
        CommandIconTile(icon, 30).toolTip(displayName(session.agent)),
        Column{
            Text(session.title).medium(),
            Row{Symbol("arrow.triangle.branch").style(TextStyle::Caption), Text(branch).truncateMiddle()}
                .spacing(3)
                .style(TextStyle::Callout)
                .secondary()
                .visible(!branch.isEmpty()),
        }
            .spacing(2)
            .fillWidth(),
        Text(relativeDate(session.lastActivity)).style(TextStyle::Callout).secondary(),
    };
}

} // namespace

View KavoHistoryPaletteView(const KavoHistoryPaletteModel& model,
                            const std::function<void(const KavoSession&)>& onSelect)
{
    const auto row = [&model, onSelect](int index, const Value<bool>& isSelected) {
        const KavoSession& session = model.filtered()[index];
        const auto& [day, project] = model.headings(index);
        return Column{
            day ? DateHeader(*day) : View(),
            project ? ProjectHeader(*project) : View(),
            PaletteRow(isSelected, std::bind_front(onSelect, session), SessionRow(session)).margin({8, 0, 0, 0}),
        };
    };
    const auto query = [&model] { return model.query(); };
    const auto emptyText = [query] {
        return query().isEmpty() ? "No recent Claude Code or Codex sessions found" : "No matching sessions";
    };
    const QStringList hints{"↑↓ navigate", "↩ insert", "Ctrl+↩ insert + run", "Ctrl+C copy", "esc close"};
    return PanelCard(PaletteHeader("clock.arrow.circlepath", query, "Type to filter…", "Kavo History"),
                     PaletteRows(model, emptyText, row), PanelFooter(hints, Text("resumes in your terminal")));
}

} // namespace orv
