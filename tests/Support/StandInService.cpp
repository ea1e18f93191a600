#include "Support/StandInService.h"

#include "Core/Storage/Json.h"
#include "Support/Testing.h"

#include <QRegularExpression>
#include <QSslConfiguration>

#include <httplib.h>

#include <mutex>
#include <thread>

namespace orv {
namespace {

/// A new key with a certificate for 127.0.0.1 that it signed itself.
struct SelfSignedCertificate {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                            EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};

    SelfSignedCertificate()
    {
        X509* x509 = certificate.get();
        X509_set_version(x509, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_NAME* name = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>("stand-in"), -1, -1, 0);
        X509_set_issuer_name(x509, name);
        X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(x509, address, -1);
        X509_EXTENSION_free(address);
        X509_set_pubkey(x509, key.get());
        X509_sign(x509, key.get(), EVP_sha256());
    }

    [[nodiscard]] QSslCertificate forQt() const
    {
        QByteArray der(i2d_X509(certificate.get(), nullptr), '\0');
        auto* cursor = reinterpret_cast<uchar*>(der.data());
        i2d_X509(certificate.get(), &cursor);
        return QSslCertificate(der, QSsl::Der);
    }
};

// The library takes a multipart body apart and loses its bytes and order, unless it does not see the type.
constexpr auto hiddenContentType = "Hidden-Content-Type";

httplib::Server::HandlerResponse hideContentType(const httplib::Request& request, httplib::Response&)
{
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    if (auto type = headers.extract("Content-Type")) {
        type.key() = hiddenContentType;
        headers.insert(std::move(type));
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

ReceivedRequest headOf(const httplib::Request& request)
{
    ReceivedRequest received{.method = request.method.c_str(), .path = QString::fromStdString(request.path)};
    for (const auto& [name, value] : request.headers)
        received.headers.insert(name == hiddenContentType ? "content-type" : QByteArray(name.c_str()).toLower(),
                                value.c_str());
    return received;
}

} // namespace

QJsonObject ReceivedRequest::json() const
{
    return parseJson(body).toObject();
}

QList<ReceivedRequest::Part> ReceivedRequest::parts() const
{
    static const QRegularExpression head(QRegularExpression::anchoredPattern(
        R"re(\r\nContent-Disposition: form-data; name="([^"]*)"(?:; filename="([^"]*)"\r\nContent-Type: (.*))?)re"));
    const QByteArray delimiter = "--" + header("Content-Type").split('=').last();

    QList<Part> found;
    for (qsizetype start = delimiter.size(), end = 0; (end = body.indexOf("\r\n" + delimiter, start)) >= 0;
         start = end + 2 + delimiter.size()) {
        const qsizetype gap = body.indexOf("\r\n\r\n", start);
        const QRegularExpressionMatch match = head.match(QString::fromUtf8(body.mid(start, gap - start)));
        found.append({match.captured(1), match.captured(2), match.captured(3), body.mid(gap + 4, end - gap - 4)});
    }
    return found;
}

ReceivedRequest::Part ReceivedRequest::part(const QString& name) const
{
    const QList<Part> all = parts();
    const auto found = std::ranges::find(all, name, &Part::name);
    return found == all.end() ? Part() : *found;
}

CannedReply CannedReply::json(const QJsonObject& object, int status)
{
    return {.status = status, .body = printJson(object)};
}

CannedReply CannedReply::redirect(const QUrl& target, int status)
{
    return {.status = status, .headers = {{"Location", target.toEncoded()}}};
}

CannedReply CannedReply::stalled() const
{
    CannedReply reply = *this;
    reply.held = true;
    return reply;
}

CannedReply CannedReply::withQuota(qint64 limit, qint64 remaining) const
{
    CannedReply reply = *this;
    reply.headers.insert("X-Quota-Limit", QByteArray::number(limit));
    reply.headers.insert("X-Quota-Remaining", QByteArray::number(remaining));
    return reply;
}

struct StandInService::Server {
    std::optional<SelfSignedCertificate> certificate;
    std::unique_ptr<httplib::Server> http;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    QMap<QString, Handler> handlers;
    QList<ReceivedRequest> requests;

    std::atomic<bool> stallsUploads = false;
    std::atomic<bool> keepsBodies = true;
    std::atomic<bool> isStopping = false;
    std::atomic<int> releases = 0;
    std::atomic<int> abandoned = 0;
    std::atomic<qint64> bytesReceived = 0;

    void receive(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader)
    {
        ReceivedRequest received = headOf(request);
        const bool isWhole = reader([&](const char* data, size_t size) {
            bytesReceived += static_cast<qint64>(size);
            if (keepsBodies)
                received.body.append(data, static_cast<qsizetype>(size));
            while (stallsUploads && !isStopping)
                std::this_thread::sleep_for(5ms);
            return !isStopping;
        });
        if (isWhole)
            respond(received, response);
        else
            ++abandoned;
    }

    void respond(const ReceivedRequest& request, httplib::Response& response)
    {
        const int releasesBefore = releases;
        const std::lock_guard lock(mutex);
        const Handler handler = handlers.value(request.path);
        const CannedReply reply = handler ? handler(request) : CannedReply{.status = 404, .body = "Not found"};
        requests.append(request);

        response.status = reply.status;
        for (const auto& [name, value] : reply.headers.asKeyValueRange())
            response.set_header(name.toStdString(), value.toStdString());
        constexpr auto type = "application/octet-stream";
        const auto send = [=, this](httplib::DataSink& sink) { return stream(reply, releasesBefore, sink); };
        if (reply.cutOff)
            response.set_content_provider(reply.body.size() + 1, type,
                                          [send](size_t, size_t, auto& sink) { return send(sink); });
        else if (reply.held)
            response.set_chunked_content_provider(type, [send](size_t, auto& sink) { return send(sink); });
        else
            response.set_content(reply.body.toStdString(), type);
    }

    bool stream(const CannedReply& reply, int releasesBefore, httplib::DataSink& sink)
    {
        while (reply.held && releases == releasesBefore && !isStopping) {
            if (!sink.is_writable()) {
                ++abandoned;
                return false;
            }
            std::this_thread::sleep_for(5ms);
        }
        if (!reply.body.isEmpty())
            sink.write(reply.body.data(), static_cast<size_t>(reply.body.size()));
        if (!reply.cutOff)
            sink.done();
        return !reply.cutOff;
    }
};

StandInService::StandInService(Scheme scheme)
    : m_server(std::make_unique<Server>())
{
    Server& server = *m_server;
    if (scheme == Scheme::Https) {
        const SelfSignedCertificate& own = server.certificate.emplace();
        server.http = std::make_unique<httplib::SSLServer>(own.certificate.get(), own.key.get());
    } else {
        server.http = std::make_unique<httplib::Server>();
    }

    server.http->set_keep_alive_max_count(1); // An idle connection would hold up the destructor.
    server.http->set_read_timeout(60s);
    server.http->set_pre_routing_handler(hideContentType);
    server.http->Get(".*",
                     [&server](const auto& request, auto& response) { server.respond(headOf(request), response); });
    server.http->Post(".*", [&server](const auto& request, auto& response, const httplib::ContentReader& reader) {
        server.receive(request, response, reader);
    });

    // The library's default options would let two stand-ins share a port.
    server.http->set_socket_options([](socket_t) {});
    server.port = server.http->bind_to_any_port("127.0.0.1");
    server.thread = std::thread([&server] { server.http->listen_after_bind(); });
    while (server.port > 0 && !server.http->is_running())
        std::this_thread::yield();
}

StandInService::~StandInService()
{
    m_server->isStopping = true;
    m_server->http->stop();
    m_server->thread.join();
}

QUrl StandInService::url(const QString& path) const
{
    return QString("%1://127.0.0.1:%2").arg(m_server->certificate ? "https" : "http").arg(m_server->port) + path;
}

QMap<QString, QString> StandInService::settings() const
{
    const QString host = url().toString();
    return {{"ORV_API_HOST", host}, {"ORV_UPLOAD_HOST", host}, {"ORV_SERVICE_TOKEN", serviceToken}};
}

void StandInService::useInThisProcess() const
{
    const QMap<QString, QString> variables = settings();
    for (const auto& [name, value] : variables.asKeyValueRange())
        qputenv(qPrintable(name), value.toUtf8());
}

void StandInService::trustInThisProcess() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(m_server->certificate->forQt());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

void StandInService::answer(const QString& path, const CannedReply& reply)
{
    answerInTurn(path, {reply});
}

void StandInService::answerInTurn(const QString& path, const QList<CannedReply>& replies)
{
    answerWith(path, [left = std::make_shared<QList<CannedReply>>(replies)](const ReceivedRequest&) {
        return left->size() > 1 ? left->takeFirst() : left->first();
    });
}

void StandInService::answerWith(const QString& path, Handler handler)
{
    const std::lock_guard lock(m_server->mutex);
    m_server->handlers.insert(path, std::move(handler));
}

void StandInService::stallUploads()
{
    m_server->stallsUploads = true;
}

void StandInService::discardBodies()
{
    m_server->keepsBodies = false;
}

void StandInService::release()
{
    m_server->stallsUploads = false;
    ++m_server->releases;
}

QList<ReceivedRequest> StandInService::requests(const QString& path) const
{
    const std::lock_guard lock(m_server->mutex);
    QList<ReceivedRequest> matching = m_server->requests;
    matching.removeIf([&](const ReceivedRequest& request) { return !path.isEmpty() && request.path != path; });
    return matching;
}

ReceivedRequest StandInService::awaitRequest(const QString& path, qsizetype index) const
{
    EXPECT_TRUE(eventually([&] { return requests(path).size() > index; })) << "No request to " << qPrintable(path);
    return requests(path).value(index);
}

qint64 StandInService::bytesReceived() const
{
    return m_server->bytesReceived;
}

int StandInService::abandonedCount() const
{
    return m_server->abandoned;
}

} // namespace orv
