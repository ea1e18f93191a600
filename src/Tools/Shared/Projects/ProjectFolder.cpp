#include "Tools/Shared/Projects/ProjectFolder.h"

#include "Core/Text/Paths.h"
#include "Core/Text/Strings.h"

#include <QFileInfo>

namespace orv {

QString ProjectFolder::name() const
{
    return lastPathComponent(path);
}

bool ProjectFolder::matches(const QString& query) const
{
    return containsIgnoringCase(name(), query) || containsIgnoringCase(abbreviatingHome(path), query);
}

QList<ProjectFolder> ProjectFolders::recent(const SessionSources& sources, qsizetype scanLimit)
{
    // The sessions come newest first, so the folders do too. Of sessions of the same moment, the last one resumes;
    // the moment is the log's own, to the nanosecond, since two sessions are often written within a millisecond.
    QList<ProjectFolder> folders;
    std::vector<std::chrono::sys_time<std::chrono::nanoseconds>> newest;
    for (const KavoSession& session : SessionTraceScanner::recentSessions(scanLimit, sources)) {
        const auto known = std::ranges::find(folders, session.cwd, &ProjectFolder::path);
        const qsizetype index = known - folders.begin();
        if (known == folders.end()) {
            folders.append(ProjectFolder{.path = session.cwd, .lastActivity = session.lastActivity});
            newest.push_back(session.lastWritten);
        }
        ProjectFolder& folder = folders[index];
        ++folder.sessionCount;
        folder.agents.insert(session.agent);
        if (session.lastWritten >= newest[index]) {
            newest[index] = session.lastWritten;
            folder.lastActivity = session.lastActivity;
            folder.resumeCommand = session.resumeCommand();
        }
    }

    folders.removeIf(
        [](const ProjectFolder& folder) { return !folder.path.startsWith('/') || !QFileInfo(folder.path).isDir(); });
    for (ProjectFolder& folder : folders)
        folder.kind = detectProjectKind(folder.path);
    return folders;
}

} // namespace orv
