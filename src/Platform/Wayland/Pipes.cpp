#include "Platform/Wayland/Pipes.h"

#include "Platform/Clipboard.h"
#include "Platform/ClipboardFormats.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>

namespace orv::wayland {
namespace {

bool becomesReady(const FileDescriptor& pipe, short event, std::chrono::milliseconds limit)
{
    pollfd request{.fd = pipe.get(), .events = event};
    return TEMP_FAILURE_RETRY(::poll(&request, 1, static_cast<int>(limit.count()))) > 0;
}

} // namespace

Result<std::optional<QByteArray>> readPipe(const FileDescriptor& pipe)
{
    QByteArray bytes;
    std::array<char, 65536> piece;
    while (bytes.size() <= ClipboardFormats::largestTransfer) {
        if (!becomesReady(pipe, POLLIN, ClipboardFormats::longestSilence))
            return Clipboard::unanswered();
        const ssize_t count = ::read(pipe.get(), piece.data(), piece.size());
        if (count <= 0)
            return count == 0 ? std::optional(bytes) : std::nullopt;
        bytes.append(piece.data(), count);
    }
    return std::optional<QByteArray>();
}

void writePipe(const FileDescriptor& pipe, QByteArrayView bytes)
{
    // A reader that has seen enough closes its end.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    ::fcntl(pipe.get(), F_SETFL, O_NONBLOCK);
    while (!bytes.isEmpty() && becomesReady(pipe, POLLOUT, std::chrono::minutes(1))) {
        const ssize_t count = ::write(pipe.get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EAGAIN)
            return;
        bytes = bytes.sliced(std::max<ssize_t>(count, 0));
    }
}

} // namespace orv::wayland
