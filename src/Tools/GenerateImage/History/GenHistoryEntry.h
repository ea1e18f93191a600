#pragma once

#include "Core/Storage/Json.h"

#include <QDateTime>
#include <QUrl>

namespace orv {

/// What is remembered of one finished image.
struct GenHistoryEntry {
    QUuid id; ///< Also names its thumbnail.
    QDateTime date;
    QString prompt;
    QString modelLabel;
    QUrl remoteURL;
    std::optional<QString> savedPath; ///< The copy on the Desktop.
    std::optional<double> cost;
    std::optional<QDateTime> expiresAt; ///< Until when `remoteURL` stays live.

    void fields(JsonFields& json);
    bool operator==(const GenHistoryEntry&) const = default;
};

} // namespace orv
