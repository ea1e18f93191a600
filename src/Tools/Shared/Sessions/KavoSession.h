#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

namespace orv {

enum class SessionAgent { Claude, Codex };

/// One session of a terminal coding agent, as the agent's own log records it.
struct KavoSession {
    QString id;
    SessionAgent agent = SessionAgent::Claude;
    QString title;
    QString cwd; ///< Exactly as recorded; empty when the log names no folder.
    std::optional<QString> gitBranch;
    QDateTime lastActivity;
    /// The same moment as the log's own time, to the nanosecond, which tells apart sessions written within a
    /// millisecond.
    std::chrono::sys_time<std::chrono::nanoseconds> lastWritten;

    /// The shell command that enters the folder and resumes the session.
    [[nodiscard]] QString resumeCommand() const;

    /// Whether that command can be typed into a terminal. Quotes do not hold a control character, which arrives as a
    /// key such as Ctrl+U, nor keep an id from being read as an option.
    [[nodiscard]] bool isSafeToResume() const;
};

} // namespace orv
