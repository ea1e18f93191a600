#pragma once

#include "Tools/Shared/Projects/ProjectKind.h"
#include "Tools/Shared/Sessions/SessionTraceScanner.h"

#include <set>

namespace orv {

/// A folder that a coding agent worked in.
struct ProjectFolder {
    QString path; ///< Exactly as the logs record it.
    QDateTime lastActivity;
    qint64 sessionCount = 0;
    std::set<SessionAgent> agents;
    ProjectKind kind = ProjectKind::Folder;
    std::optional<QString> resumeCommand; ///< Of the newest session.

    [[nodiscard]] QString name() const;
    /// Whether a typed filter is part of the name or of the path as it is shown.
    [[nodiscard]] bool matches(const QString& query) const;
};

namespace ProjectFolders {

/// The folders of the newest `scanLimit` sessions that still exist, newest first. It blocks, so call it in the
/// background.
QList<ProjectFolder> recent(const SessionSources& sources, qsizetype scanLimit = 400);

} // namespace ProjectFolders
} // namespace orv
