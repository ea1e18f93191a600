#include "Tools/Shared/Sessions/SessionLog.h"

#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace orv {
namespace {

constexpr size_t blockSize = 32 * 1024;
constexpr auto npos = std::string_view::npos;

/// Takes the first line off `bytes`. While `isCut`, a line counts only when another one follows it.
std::string_view takeFirstLine(std::string_view& bytes, bool isCut)
{
    bytes.remove_prefix(std::min(bytes.find_first_not_of('\n'), bytes.size()));
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    if (isCut && bytes.find_first_not_of('\n', line.size()) == npos)
        return {};
    bytes.remove_prefix(line.size());
    return line;
}

/// Takes the last line off `bytes`. While `isCut`, a line counts only when another one precedes it.
std::string_view takeLastLine(std::string_view& bytes, bool isCut)
{
    bytes = bytes.substr(0, bytes.find_last_not_of('\n') + 1);
    // The standard library searches backwards a byte at a time.
    const auto* feed = static_cast<const char*>(::memrchr(bytes.data(), '\n', bytes.size()));
    const std::string_view line = bytes.substr(feed ? feed + 1 - bytes.data() : 0);
    const std::string_view before = bytes.substr(0, bytes.size() - line.size());
    if (isCut && before.find_last_not_of('\n') == npos)
        return {};
    bytes = before;
    return line;
}

} // namespace

SessionLog::SessionLog(const std::string& path)
    : m_file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY))
{
    struct stat status {};
    if (m_file.isOpen() && ::fstat(m_file.get(), &status) == 0 && S_ISREG(status.st_mode))
        m_size = status.st_size;
}

void SessionLog::visitHead(const LineVisitor& visit) const
{
    const size_t length = std::min(m_size, chunkSize);
    const auto chunk = std::make_unique_for_overwrite<char[]>(length);
    std::string_view unseen(chunk.get(), 0);

    for (size_t end = 0; end < length;) {
        const ssize_t count = ::pread(m_file.get(), &chunk[end], std::min(blockSize, length - end), off_t(end));
        if (count <= 0)
            return;
        end += count;
        unseen = {unseen.data(), unseen.size() + count};
        for (std::string_view line; !(line = takeFirstLine(unseen, end < m_size)).empty();) {
            if (visit(line) == Search::Stop)
                return;
        }
    }
}

void SessionLog::visitTail(const LineVisitor& visit) const
{
    const size_t length = std::min(m_size, chunkSize);
    const size_t offset = m_size - length;
    const auto chunk = std::make_unique_for_overwrite<char[]>(length);
    std::string_view unseen;

    for (size_t start = length; start > 0;) {
        const size_t count = std::min(blockSize, start);
        start -= count;
        if (::pread(m_file.get(), &chunk[start], count, off_t(offset + start)) != ssize_t(count))
            return;
        unseen = {&chunk[start], unseen.size() + count};
        for (std::string_view line; !(line = takeLastLine(unseen, offset + start > 0)).empty();) {
            if (visit(line) == Search::Stop)
                return;
        }
    }
}

} // namespace orv
