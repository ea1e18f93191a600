#include "App/Updates/Release.h"

#include "Base/LazyLibrary.h"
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

/// The signature library, loaded when an update is first looked at.
struct SodiumLibrary {
    LazyLibrary library{ORV_SODIUM_SONAME};
    decltype(&::sodium_init) init = library.function<decltype(::sodium_init)>("sodium_init");
    decltype(&::crypto_sign_verify_detached) verify =
        library.function<decltype(::crypto_sign_verify_detached)>("crypto_sign_verify_detached");
    decltype(&::crypto_hash_sha256) sha256 = library.function<decltype(::crypto_hash_sha256)>("crypto_hash_sha256");

    /// Ready to use: loaded and set up.
    [[nodiscard]] bool isReady() const { return init && verify && sha256 && init() >= 0; }
};

const SodiumLibrary& sodium()
{
    static const auto* library = new SodiumLibrary;
    return *library;
}

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

bool isSigned(const Feed& feed, const QByteArray& publicKey)
{
    const QByteArray message = QString("Orv %1 %2").arg(feed.version, feed.sha256).toUtf8();
    const QByteArray signature = QByteArray::fromBase64(feed.signature.toLatin1());
    return sodium().isReady() && signature.size() == crypto_sign_BYTES && publicKey.size() == crypto_sign_PUBLICKEYBYTES
        && sodium().verify(bytesOf(signature), bytesOf(message), message.size(), bytesOf(publicKey)) == 0;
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
    if (!sodium().isReady())
        return false;
    QByteArray digest(crypto_hash_sha256_BYTES, Qt::Uninitialized);
    sodium().sha256(reinterpret_cast<unsigned char*>(digest.data()), bytesOf(executable), executable.size());
    return digest == sha256;
}

} // namespace orv
