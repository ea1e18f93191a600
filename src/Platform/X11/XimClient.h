#pragma once

#include <QString>

namespace orv::x11 {

/// Whether the libX11 that a process has loaded can lose track of a key that an input method server hands back over
/// XIM, and so leave the server holding every later key (see the typist). It can where it matches those keys by their
/// serial numbers, as 1.8.12 does and 1.8.4 does not. True where it cannot be told. `process` is the process's folder,
/// as in "/proc/1234".
[[nodiscard]] bool mayLoseTrackOfKeys(const QString& process);

} // namespace orv::x11
