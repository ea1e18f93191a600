#pragma once

#include "Support/StandInService.h"

#include <QTemporaryDir>

namespace orv {

/// A distributor with a key of its own, who signs with the project's scripts and publishes on the loopback interface.
class UpdateFeed {
public:
    static constexpr auto feedPath = "/updates/feed.json";
    static constexpr auto executablePath = "/updates/orv-new";

    UpdateFeed();

    [[nodiscard]] QString address() const { return server.url(feedPath).toString(); }
    [[nodiscard]] QString publicKey() const;

    [[nodiscard]] QJsonObject sign(const QString& version, const QByteArray& executable) const;
    void publish(const QString& version, const QByteArray& executable);

    StandInService server;

private:
    QTemporaryDir m_folder;
};

} // namespace orv
