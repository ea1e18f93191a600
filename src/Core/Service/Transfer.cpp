#include "Core/Service/Transfer.h"

#include "Core/Service/BodyStream.h"

namespace orv {
namespace {

/// So many bytes must move for the time-out to begin again.
constexpr qint64 headway = 64 * 1024;

QNetworkRequest networkRequest(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Over HTTP/2, Qt before 6.7.3 can start sending before it has finished with the certificate.
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers.asKeyValueRange())
        result.setRawHeader(name, value);
    if (request.body)
        result.setRawHeader("Content-Type", request.body->contentType);
    return result;
}

/// Qt also reports every status from 400 up as an error; those are numbered above the failures of the connection.
bool brokeOff(const QNetworkReply& reply)
{
    return reply.error() != QNetworkReply::NoError && reply.error() < QNetworkReply::ContentAccessDenied;
}

/// Qt 6.4 can miss a hang-up that arrives together with the last bytes, and then reports a success.
bool isCutShort(const HttpReply& reply)
{
    const bool isComparable = reply.status != 204 && !reply.header("Content-Encoding");
    return isComparable && reply.body.size() < reply.integerHeader("Content-Length").value_or(0);
}

Error connectionLost()
{
    return {"The network connection was lost."};
}

Error failureOf(const QNetworkReply& reply)
{
    const QString host = reply.url().host();
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError: return {QString("Could not connect to %1.").arg(host)};
    case QNetworkReply::HostNotFoundError: return {QString("The server %1 could not be found.").arg(host)};
    case QNetworkReply::RemoteHostClosedError: return connectionLost();
    case QNetworkReply::SslHandshakeFailedError:
        return {QString("No trusted connection to %1: %2").arg(host, reply.errorString())};
    default: return {reply.errorString()};
    }
}

} // namespace

Transfer::Transfer(QNetworkAccessManager& network, HttpRequest request, const Run& run)
    : m_request(std::move(request))
{
    if (const Result<> started = start(network); !started) {
        abort(started.error());
        return;
    }
    connect(m_reply, &QNetworkReply::uploadProgress, this, &Transfer::noteSent);
    connect(m_reply, &QNetworkReply::readyRead, this, &Transfer::receive);
    connect(m_reply, &QNetworkReply::finished, this, &Transfer::finish);
    connect(&m_clock, &QTimer::timeout, this, [this] { abort(Error{"The request timed out."}); });
    m_clock.start(m_request.timeout);
    run.onCancel(this, [this] { abort(Error::cancellation()); });
}

Transfer::~Transfer()
{
    if (m_reply)
        m_reply->deleteLater();
}

Result<> Transfer::start(QNetworkAccessManager& network)
{
    if (!m_request.body) {
        m_reply = network.get(networkRequest(m_request));
        return Done{};
    }

    Result<std::unique_ptr<BodyStream>> opened = BodyStream::from(*m_request.body);
    if (!opened)
        return opened.error();
    BodyStream* stream = opened->release();
    // Qt is in the middle of a read then, and must not lose its reply under its feet.
    stream->onFailure = [transfer = QPointer(this)](const Error& error) {
        if (transfer)
            QTimer::singleShot(0, transfer.data(), [transfer, error] { transfer->abort(error); });
    };
    m_reply = network.post(networkRequest(m_request), stream);
    stream->setParent(m_reply);
    return Done{};
}

void Transfer::noteSent(qint64 sent, qint64 total)
{
    if (total < 1)
        return;
    m_sent = sent;
    noteHeadway();
    if (m_request.onProgress)
        m_request.onProgress(std::min(static_cast<double>(sent) / static_cast<double>(total), 1.0));
}

void Transfer::receive()
{
    m_received += m_reply->readAll();
    if (m_received.size() > m_request.limit.bytes)
        abort(Error{m_request.limit.complaint});
    else
        noteHeadway();
}

void Transfer::noteHeadway()
{
    const qint64 moved = m_sent + m_received.size();
    if (moved - m_movedWhenClockStarted < headway)
        return;
    m_movedWhenClockStarted = moved;
    m_clock.start();
}

void Transfer::finish()
{
    receive();
    HttpReply reply{.url = m_request.url,
                    .status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                    .body = m_received};
    for (const auto& [name, value] : m_reply->rawHeaderPairs())
        reply.headers.insert(name.toLower(), value);

    // A server that refuses an upload often hangs up on it too; its status says more than the broken connection.
    if (reply.status == 0 || (reply.isSuccess() && brokeOff(*m_reply)))
        m_outcome.resolve(failureOf(*m_reply));
    else if (reply.isSuccess() && isCutShort(reply))
        m_outcome.resolve(connectionLost());
    else
        m_outcome.resolve(reply);
}

void Transfer::abort(const Error& reason)
{
    m_outcome.resolve(reason);
    m_clock.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
}

} // namespace orv
