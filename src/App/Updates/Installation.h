#pragma once

#include "App/Updates/Release.h"

namespace orv {

/// The executable that this process was started from.
struct Installation {
    QString path;

    /// False when it belongs to the system's package manager, or this user may not write it.
    [[nodiscard]] bool isReplaceable() const;

    /// Puts `download` in its place in one step, if that is the release's executable and starts on this system.
    /// Otherwise nothing changes. It blocks, so it is for a pool thread.
    Result<> replace(const Release& release, const QByteArray& download) const;
};

} // namespace orv
