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
    // The sessions come newest first, so the folders do too.
    QList<ProjectFolder> folders;
    for (const KavoSession& session : SessionTraceScanner::recentSessions(scanLimit, sources)) {
        const auto known = std::ranges::find(folders, session.cwd, &ProjectFolder::path);
        ProjectFolder& folder = known != folders.end()
            ? *known
            : folders.emplaceBack(ProjectFolder{.path = session.cwd, .lastActivity = session.lastActivity});
        ++folder.sessionCount;
        folder.agents.insert(session.agent);
        if (session.lastActivity == folder.lastActivity)
            folder.resumeCommand = session.resumeCommand();
    }

    folders.removeIf(
        [](const ProjectFolder& folder) { return !folder.path.startsWith('/') || !QFileInfo(folder.path).isDir(); });
    for (ProjectFolder& folder : folders)
        folder.kind = detectProjectKind(folder.path);
    return folders;
}

} // namespace orv
