#pragma once

#include "Base/Result.h"

#include <QUrl>
#include <QVersionNumber>

namespace orv {

/// The newest version, as a feed with a valid signature describes it. docs/releasing.md has the format.
struct Release {
    QVersionNumber version;
    QUrl url;
    QByteArray sha256; ///< Of the executable.

    /// `publicKey` is an Ed25519 key of 32 bytes. A relative address in the feed starts from `feedURL`.
    static Result<Release> fromFeed(const QByteArray& bytes, const QUrl& feedURL, const QByteArray& publicKey);

    [[nodiscard]] bool isNewerThan(const QVersionNumber& other) const;
    [[nodiscard]] bool describes(const QByteArray& executable) const;
};

} // namespace orv
