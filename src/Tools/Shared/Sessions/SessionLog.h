#pragma once

#include "Platform/FileDescriptor.h"

#include <functional>
#include <string>
#include <string_view>

namespace orv {

/// The two ends of a log, line by line. It reads only as far as its caller looks, and never the middle of a large log.
///
/// Where the log goes on beyond an end's chunk, the line at the cut is left out. Anything but a readable regular file
/// has no lines.
class SessionLog {
public:
    static constexpr size_t chunkSize = 256 * 1024;

    enum class Search { Continue, Stop };
    /// Gets the raw bytes of a line that is not empty.
    using LineVisitor = std::function<Search(std::string_view line)>;

    explicit SessionLog(const std::string& path);

    /// From the first line on.
    void visitHead(const LineVisitor& visit) const;
    /// From the last line back.
    void visitTail(const LineVisitor& visit) const;

private:
    FileDescriptor m_file;
    size_t m_size = 0;
};

} // namespace orv
