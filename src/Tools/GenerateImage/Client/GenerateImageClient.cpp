#include "Tools/GenerateImage/Client/GenerateImageClient.h"

#include "Core/Service/MeteredAPI.h"
#include "Core/Service/Multipart.h"
#include "Core/Storage/Json.h"
#include "Tools/GenerateImage/Client/GenerateImageError.h"

#include <QFileInfo>

namespace orv::GenerateImageClient {
namespace {

constexpr int upstreamFailed = 502;
constexpr qint64 maxImageBytes = 50 * 1024 * 1024;

HttpBody multipartBody(const Request& request)
{
    Multipart form("zadovozir-");
    form.field("prompt", request.prompt).field("model", infoOf(request.model).slug);
    if (const std::optional<QString> aspectRatio = fieldValue(request.aspectRatio))
        form.field("aspectRatio", *aspectRatio);
    if (const std::optional<QString> background = fieldValue(request.background))
        form.field("background", *background);

    QList<QByteArray> photos;
    for (const ReferenceImage& photo : request.referenceImages)
        photos.append(photo.pngData);
    return form.files("referenceImages", ClipboardImage::numberedPNGs(photos, "reference")).body();
}

/// A failure upstream of the service is usually momentary, so it gets one more try.
Task<Result<HttpReply>> sendWithRetry(Service& service, ServiceCall call, Run run)
{
    const Result<HttpReply> first = co_await service.send(call, run);
    if (!first || first->status != upstreamFailed)
        co_return first;
    co_await delay(1500ms);
    if (run.cancelled())
        co_return Error::cancellation();
    co_return co_await service.send(call, run);
}

QString fileExtensionOf(const QUrl& url)
{
    const QStringList knownExtensions{"png", "jpg", "jpeg", "webp", "gif"};
    const QString extension = QFileInfo(url.fileName()).suffix().toLower();
    return knownExtensions.contains(extension) ? extension : "png";
}

/// All but the image itself. Only a link to the host that was asked is accepted.
std::optional<Generated> readReply(const HttpReply& reply)
{
    const QJsonObject json = parseJson(reply.body).toObject();
    const std::optional<QString> link = webLink(json["url"].toString());
    const std::optional<QUrl> url = link ? parseURL(*link) : std::nullopt;
    if (json["ok"] == false || !url || url->host() != reply.url.host())
        return std::nullopt;
    return Generated{
        .remoteURL = *url,
        .fileExtension = fileExtensionOf(*url),
        .cost = fromJson<double>(json["cost"]),
        .expiresAt = parseInternetDateTime(json["expiresAt"].toString()),
        .modelSlug = json["model"].toString(),
    };
}

Task<Result<Generated>> download(Loader& loader, Generated generated, Run run)
{
    const HttpRequest request{
        .url = generated.remoteURL,
        .limit = {maxImageBytes, "The generated file was unexpectedly large — press ↩ to try again."},
    };
    const Result<HttpReply> reply = co_await loader.send(request, run);
    if (!reply)
        co_return reply.error();
    if (!reply->isSuccess() || reply->body.isEmpty())
        co_return GenerateImageError::imageFetchFailed(reply->status);
    generated.data = reply->body;
    co_return generated;
}

} // namespace

Task<Result<Generated>> generate(Service& service, Request request, Run run)
{
    const ServiceCall call{
        .endpoint = UplinkSecrets::imageGenerateEndpoint, .body = multipartBody(request), .timeout = 90s};
    const Result<HttpReply> reply = co_await sendWithRetry(service, call, run);
    if (!reply)
        co_return reply.error();
    if (!reply->isSuccess())
        co_return GenerateImageError::refusal(*reply);

    service.quota().record(*reply, call.endpoint.metric);
    const std::optional<Generated> generated = readReply(*reply);
    if (!generated)
        co_return GenerateImageError::noURLInResponse();
    co_return co_await download(service.loader(), *generated, run);
}

} // namespace orv::GenerateImageClient
