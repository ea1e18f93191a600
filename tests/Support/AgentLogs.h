#pragma once

#include <QDateTime>
#include <QString>

namespace orv {

/// Writes session logs below a home folder, as Claude Code and Codex do.
class AgentLogs {
public:
    struct Session {
        QString id;
        QString title = "Fix the login bug";
        QString cwd;
        QString branch;
        QDateTime modified = QDateTime::currentDateTime();
    };

    explicit AgentLogs(QString home);

    // Each returns the log's path.
    QString claude(const Session& session) const;
    QString codex(const Session& session) const;
    /// Any bytes at all, at a path below the home folder.
    QString write(const QString& relativePath, const QByteArray& bytes,
                  const QDateTime& modified = QDateTime::currentDateTime()) const;

    /// A line of exactly `size` bytes, with its line feed, that says nothing. One lifts a log above the smallest size.
    static QByteArray filler(qsizetype size = 400);

private:
    QString m_home;
};

} // namespace orv
