#include "Tools/Shared/Sessions/SessionTraceScanner.h"

#include "Base/Async.h"
#include "Tools/Shared/Sessions/SessionParsers.h"

#include <QTimeZone>
#include <QtConcurrentMap>

#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <memory_resource>
#include <mutex>
#include <sys/stat.h>

// Every log is listed on every scan, and there may be tens of thousands. So the listing works on bytes and system
// calls: one `fstatat` for each log, and no QString until a log is opened.
//
// The paths and lists live in large blocks of the scan's own, which go back to the system as a whole when it ends. As a
// string each, they were freed in small pieces into the arenas of the pool threads that listed them, and the allocator
// hands back an arena's free top only when a large block is freed there: a scan of 100,000 logs left 50 MB behind.

namespace orv {
namespace {

constexpr off_t smallestLog = 400;
/// Large enough that the allocator maps each block on its own.
constexpr size_t firstBlock = 1024 * 1024;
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
    std::string_view path; ///< Ends in a null character, in the memory of its listing.
    std::pair<time_t, long> modified; ///< Seconds and nanoseconds.
    const LogLayout* layout;
};

struct Folder {
    std::string path;
    int depth;
    const LogLayout* layout;
};

/// Memory that every thread of a scan takes from, and that is given back whole.
class ScanMemory : public std::pmr::memory_resource {
private:
    void* do_allocate(size_t bytes, size_t alignment) override
    {
        const std::scoped_lock lock(m_mutex);
        return m_blocks.allocate(bytes, alignment);
    }
    void do_deallocate(void* /*memory*/, size_t /*bytes*/, size_t /*alignment*/) override {}
    [[nodiscard]] bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override
    {
        return this == &other;
    }

    std::mutex m_mutex;
    std::pmr::monotonic_buffer_resource m_blocks{firstBlock};
};

struct Listing {
    explicit Listing(ScanMemory& memory)
        : logs(&memory)
    {
    }

    std::pmr::vector<Candidate> logs;
    std::vector<Folder> folders;

    [[nodiscard]] std::string_view keep(std::string_view folder, std::string_view name) const
    {
        const size_t size = folder.size() + 1 + name.size();
        auto* path = static_cast<char*>(logs.get_allocator().resource()->allocate(size + 1, 1));
        std::memcpy(path, folder.data(), folder.size());
        path[folder.size()] = '/';
        std::memcpy(path + folder.size() + 1, name.data(), name.size());
        path[size] = '\0';
        return {path, size};
    }
};

/// The logs of every listing, in the memory that their paths are in.
struct Candidates {
    std::unique_ptr<ScanMemory> memory = std::make_unique<ScanMemory>();
    std::pmr::vector<Candidate> logs{memory.get()};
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

void list(const Folder& folder, Listing& listing)
{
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
                {listing.keep(folder.path, name), {status.st_mtim.tv_sec, status.st_mtim.tv_nsec}, folder.layout});
        }
    }
}

/// The logs of the included agents. The folders of each level are listed side by side.
Candidates candidates(const SessionSources& sources)
{
    std::vector<Folder> level;
    for (const LogLayout& layout : layouts) {
        if (sources.*layout.isIncluded)
            level.push_back({sources.home.toStdString() + layout.root, 0, &layout});
    }

    Candidates all;
    while (!level.empty()) {
        struct Work {
            Folder folder;
            Listing listing;
        };
        std::vector<Work> works;
        works.reserve(level.size());
        for (Folder& folder : level)
            works.push_back({std::move(folder), Listing(*all.memory)});
        QtConcurrent::blockingMap(backgroundPool(), works, [](Work& work) { list(work.folder, work.listing); });
        level.clear();
        for (Work& work : works) {
            all.logs.insert(all.logs.end(), work.listing.logs.begin(), work.listing.logs.end());
            std::ranges::move(work.listing.folders, std::back_inserter(level));
        }
    }
    return all;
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
    std::optional<KavoSession> session = log.layout->parse(std::string(log.path), modified);
    if (!session || !session->isSafeToResume())
        return std::nullopt;
    session->lastWritten = std::chrono::sys_time<std::chrono::nanoseconds>(std::chrono::seconds(seconds))
        + std::chrono::nanoseconds(nanoseconds);
    return session;
}

} // namespace

QList<KavoSession> SessionTraceScanner::recentSessions(qsizetype limit, const SessionSources& sources)
{
    Candidates all = candidates(sources);
    std::pmr::vector<Candidate>& logs = all.logs;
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
