#include "App/Updates/Release.h"

#include "Core/Storage/Json.h"

#include <sodium.h>

namespace orv {

namespace {

struct Feed {
    QString version;
    QString url;
    QString sha256;
    QString signature;

    void fields(JsonFields& json)
    {
        json.required("version", version);
        json.required("url", url);
        json.required("sha256", sha256);
        json.optional("signature", signature);
    }
};

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

bool isSigned(const Feed& feed, const QByteArray& publicKey)
{
    const QByteArray message = QString("Orv %1 %2").arg(feed.version, feed.sha256).toUtf8();
    const QByteArray signature = QByteArray::fromBase64(feed.signature.toLatin1());
    return sodium_init() >= 0 && signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES
        && crypto_sign_verify_detached(bytesOf(signature), bytesOf(message), message.size(), bytesOf(publicKey)) == 0;
}

} // namespace

Result<Release> Release::fromFeed(const QByteArray& bytes, const QUrl& feedURL, const QByteArray& publicKey)
{
    const Error unreadable{"The update feed could not be read."};
    const std::optional<Feed> feed = fromJson<Feed>(parseJson(bytes));
    if (!feed)
        return unreadable;
    if (!isSigned(*feed, publicKey))
        return Error{"The update is not properly signed."};

    const auto version = QVersionNumber::fromString(feed->version);
    if (version.isNull() || version.toString() != feed->version)
        return unreadable;
    return Release{version, feedURL.resolved(QUrl(feed->url)), QByteArray::fromHex(feed->sha256.toLatin1())};
}

bool Release::isNewerThan(const QVersionNumber& other) const
{
    return version.normalized() > other.normalized();
}

bool Release::describes(const QByteArray& executable) const
{
    QByteArray digest(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(digest.data()), bytesOf(executable), executable.size());
    return digest == sha256;
}

} // namespace orv
