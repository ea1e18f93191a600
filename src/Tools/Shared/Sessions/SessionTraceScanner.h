#pragma once

#include "Tools/Shared/Sessions/KavoSession.h"

#include <QList>

namespace orv {

/// Whose logs to read, and below which home folder.
struct SessionSources {
    QString home;
    bool includeClaude = true;
    bool includeCodex = true;
};

/// Finds sessions in the logs that the coding agents keep. It only reads, and keeps nothing between calls.
namespace SessionTraceScanner {

/// At most `limit` sessions, newest first. What cannot be read is left out. It blocks, so call it in the background.
QList<KavoSession> recentSessions(qsizetype limit, const SessionSources& sources);

} // namespace SessionTraceScanner
} // namespace orv
