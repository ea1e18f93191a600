#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QUrl>

#include <functional>
#include <memory>

namespace orv {

/// A request as the stand-in received it.
struct ReceivedRequest {
    struct Part {
        QString name;
        QString filename; ///< Empty for a text field.
        QString mimeType;
        QByteArray data;

        bool operator==(const Part&) const = default;
    };

    QByteArray method;
    QString path;
    QMap<QByteArray, QByteArray> headers; ///< By their names in lower case.
    QByteArray body;

    /// Empty when it is missing.
    [[nodiscard]] QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    [[nodiscard]] QJsonObject json() const;
    /// The parts of a multipart body, in their order.
    [[nodiscard]] QList<Part> parts() const;
    /// The first part of that name; an empty one when there is none.
    [[nodiscard]] Part part(const QString& name) const;
};

/// What the stand-in answers.
struct CannedReply {
    int status = 200;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers;
    bool held = false; ///< The reply does not end before `release()`.
    bool cutOff = false; ///< The connection breaks in the middle of the body.

    static CannedReply json(const QJsonObject& object, int status = 200);
    static CannedReply redirect(const QUrl& target, int status = 307);
    [[nodiscard]] CannedReply stalled() const;
    [[nodiscard]] CannedReply withQuota(qint64 limit, qint64 remaining) const;
};

/// A real server on the loopback interface that plays the service: it records requests, and can stall, redirect and
/// fail. It runs on threads of its own. A path without an answer gets a 404.
class StandInService {
public:
    enum class Scheme { Http, Https };
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    static constexpr auto serviceToken = "stand-in-service-token";

    /// Over HTTPS it shows a certificate that nobody trusts until `trustInThisProcess()`.
    explicit StandInService(Scheme scheme = Scheme::Http);
    ~StandInService();

    [[nodiscard]] QUrl url(const QString& path = {}) const;
    /// The environment variables that make this both hosts of a program.
    [[nodiscard]] QMap<QString, QString> settings() const;
    /// Puts `settings()` into this process's environment.
    void useInThisProcess() const;
    void trustInThisProcess() const;

    void answer(const QString& path, const CannedReply& reply);
    /// One after another; the last one repeats.
    void answerInTurn(const QString& path, const QList<CannedReply>& replies);
    /// The handler runs on a server thread.
    void answerWith(const QString& path, Handler handler);

    /// Stops reading each request after the start of its body, until `release()`.
    void stallUploads();
    /// Counts bodies without keeping them, for measuring.
    void discardBodies();
    /// Lets everything that is stalled now go on.
    void release();

    /// Those that have arrived whole, oldest first: to `path`, or all of them.
    [[nodiscard]] QList<ReceivedRequest> requests(const QString& path = {}) const;
    /// Runs the event loop until the path has had a request of that index. An empty one, and a failed test, if never.
    ReceivedRequest awaitRequest(const QString& path, qsizetype index = 0) const;
    /// Of all bodies, whole or not.
    [[nodiscard]] qint64 bytesReceived() const;
    /// How often a client hung up in the middle of its body, or while its reply was held.
    [[nodiscard]] int abandonedCount() const;

private:
    struct Server;
    std::unique_ptr<Server> m_server;
};

} // namespace orv
