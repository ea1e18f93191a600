#include "Tools/Shared/Sessions/SessionTraceScanner.h"

#include "Base/Async.h"
#include "Tools/Shared/Sessions/SessionParsers.h"

#include <QTimeZone>
#include <QtConcurrentMap>

#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

// Every log is listed on every scan, and there may be tens of thousands. So the listing works on bytes and system
// calls: one `fstatat` for each log, and no QString until a log is opened.

namespace orv {
namespace {

constexpr off_t smallestLog = 400;
constexpr std::string_view logSuffix = ".jsonl";

/// Where and how one agent keeps its logs.
struct LogLayout {
    bool SessionSources::*isIncluded;
    const char* root;
    std::optional<int> depth; ///< How many folders below the root the logs lie; any number when absent.
    std::string_view skippedPrefix;
    std::optional<KavoSession> (*parse)(const std::string& path, const QDateTime& modified);
};

constexpr LogLayout layouts[] = {
    {&SessionSources::includeClaude, "/.claude/projects", 1, "agent-", parseClaude},
    {&SessionSources::includeCodex, "/.codex/sessions", std::nullopt, {}, parseCodex},
};

/// A log worth parsing.
struct Candidate {
    std::string path;
    std::pair<time_t, long> modified; ///< Seconds and nanoseconds.
    const LogLayout* layout;
};

struct Folder {
    std::string path;
    int depth;
    const LogLayout* layout;
};

struct Listing {
    std::vector<Candidate> logs;
    std::vector<Folder> folders;
};

bool isLogName(std::string_view name, const Folder& folder)
{
    const LogLayout& layout = *folder.layout;
    return folder.depth == layout.depth.value_or(folder.depth) && name.size() > logSuffix.size()
        && name.ends_with(logSuffix) && (layout.skippedPrefix.empty() || !name.starts_with(layout.skippedPrefix));
}

/// A walk without a bound follows no link, since a link may lead in a circle.
bool leadsFurther(DIR* directory, const dirent& entry, const Folder& folder)
{
    if (folder.layout->depth)
        return folder.depth < *folder.layout->depth;
    struct stat status {};
    return entry.d_type == DT_DIR
        || (entry.d_type == DT_UNKNOWN && ::fstatat(::dirfd(directory), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(status.st_mode));
}

Listing list(const Folder& folder)
{
    Listing listing;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(folder.path.c_str()), ::closedir);
    while (const dirent* entry = directory ? ::readdir(directory.get()) : nullptr) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        if (leadsFurther(directory.get(), *entry, folder)) {
            listing.folders.push_back({folder.path + '/' + entry->d_name, folder.depth + 1, folder.layout});
        } else if (isLogName(name, folder) && ::fstatat(::dirfd(directory.get()), entry->d_name, &status, 0) == 0
                   && S_ISREG(status.st_mode) && status.st_size >= smallestLog) {
            listing.logs.push_back(
                {folder.path + '/' + entry->d_name, {status.st_mtim.tv_sec, status.st_mtim.tv_nsec}, folder.layout});
        }
    }
    return listing;
}

/// The logs of the included agents. The folders of each level are listed side by side.
std::vector<Candidate> candidates(const SessionSources& sources)
{
    std::vector<Folder> level;
    for (const LogLayout& layout : layouts) {
        if (sources.*layout.isIncluded)
            level.push_back({sources.home.toStdString() + layout.root, 0, &layout});
    }

    std::vector<Candidate> logs;
    while (!level.empty()) {
        auto listings = QtConcurrent::blockingMapped<std::vector<Listing>>(backgroundPool(), level, list);
        level.clear();
        for (Listing& listing : listings) {
            std::ranges::move(listing.logs, std::back_inserter(logs));
            std::ranges::move(listing.folders, std::back_inserter(level));
        }
    }
    return logs;
}

/// Of two logs of the same time, Claude Code's comes first.
bool isListedBefore(const Candidate& left, const Candidate& right)
{
    return std::tie(right.modified, left.layout, left.path) < std::tie(left.modified, right.layout, right.path);
}

std::optional<KavoSession> parse(const Candidate& log)
{
    const auto [seconds, nanoseconds] = log.modified;
    const QDateTime modified =
        QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).addMSecs(nanoseconds / 1'000'000);
    std::optional<KavoSession> session = log.layout->parse(log.path, modified);
    if (!session || !session->isSafeToResume())
        return std::nullopt;
    session->lastWritten = std::chrono::sys_time<std::chrono::nanoseconds>(std::chrono::seconds(seconds))
        + std::chrono::nanoseconds(nanoseconds);
    return session;
}

} // namespace

QList<KavoSession> SessionTraceScanner::recentSessions(qsizetype limit, const SessionSources& sources)
{
    std::vector<Candidate> logs = candidates(sources);
    QList<KavoSession> sessions;

    // Each round opens as many of the newest logs as there are sessions missing, so older ones are never opened.
    for (auto next = logs.begin(); next != logs.end() && sessions.size() < limit;) {
        const auto end = next + std::min<qsizetype>(limit - sessions.size(), logs.end() - next);
        std::partial_sort(next, end, logs.end(), isListedBefore);
        for (auto& session :
             QtConcurrent::blockingMapped<QList<std::optional<KavoSession>>>(backgroundPool(), next, end, parse)) {
            if (session)
                sessions.append(std::move(*session));
        }
        next = end;
    }
    return sessions;
}

} // namespace orv
