#pragma once

#include "Base/LatestRequest.h"
#include "Base/Result.h"
#include "Core/Service/Http.h"

#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace orv {

/// One request on the wire, with its time-out and its size limit: the `Loader`'s dealings with Qt.
class Transfer : public QObject {
public:
    /// Starts at once.
    Transfer(QNetworkAccessManager& network, HttpRequest request, const Run& run);
    ~Transfer() override;

    [[nodiscard]] Task<Result<HttpReply>> outcome() const { return m_outcome.result(); }

private:
    Result<> start(QNetworkAccessManager& network);
    void noteSent(qint64 sent, qint64 total);
    void receive();
    void noteHeadway();
    void finish();
    void abort(const Error& reason);

    const HttpRequest m_request;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_received;
    qint64 m_sent = 0;
    qint64 m_movedWhenClockStarted = 0;
    QTimer m_clock;
    Deferred<Result<HttpReply>> m_outcome;
};

} // namespace orv
