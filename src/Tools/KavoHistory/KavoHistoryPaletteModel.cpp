#include "Tools/KavoHistory/KavoHistoryPaletteModel.h"

#include "Core/Text/Paths.h"
#include "Core/Text/RelativeDates.h"
#include "Core/Text/Strings.h"

namespace orv {
namespace {

QString projectName(const KavoSession& session)
{
    return session.cwd.isEmpty() ? "unknown project" : lastPathComponent(session.cwd);
}

bool matches(const KavoSession& session, const QString& query)
{
    return containsIgnoringCase(session.title, query) || containsIgnoringCase(projectName(session), query)
        || containsIgnoringCase(displayName(session.agent), query);
}

} // namespace

KavoHistoryPaletteModel::KavoHistoryPaletteModel()
    : PaletteList(matches)
{
}

/// The sessions come newest first. Each project's newest session of a day draws the day's others up behind it.
void KavoHistoryPaletteModel::arrange(QList<KavoSession>& sessions)
{
    const QDateTime now = QDateTime::currentDateTime();
    const auto dayOf = [&](const KavoSession& session) { return recencyTitle(session.lastActivity, now); };

    m_headings = QList<Headings>(sessions.size());
    const auto headingsAt = [&](auto row) -> Headings& { return m_headings[row - sessions.begin()]; };
    for (auto row = sessions.begin(); row != sessions.end();) {
        const QString day = dayOf(*row);
        const auto dayEnd = std::find_if(row, sessions.end(), [&](const auto& other) { return dayOf(other) != day; });
        headingsAt(row).day = day;
        while (row != dayEnd) {
            headingsAt(row).project = projectName(*row);
            row = std::stable_partition(row, dayEnd, [cwd = row->cwd](const auto& other) { return other.cwd == cwd; });
        }
    }
}

QString displayName(SessionAgent agent)
{
    return agent == SessionAgent::Claude ? "Claude Code" : "Codex";
}

} // namespace orv
