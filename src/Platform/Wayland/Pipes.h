#pragma once

#include "Base/Result.h"
#include "Platform/FileDescriptor.h"

#include <QByteArray>

#include <optional>

/// Clipboard contents travel through pipes whose other end may be frozen. Both of these block, up to a deadline.
namespace orv::wayland {

/// Everything up to the end; nothing when the writer never ends, and `Clipboard::unanswered()` when it falls silent.
Result<std::optional<QByteArray>> readPipe(const FileDescriptor& pipe);
void writePipe(const FileDescriptor& pipe, QByteArrayView bytes);

} // namespace orv::wayland
