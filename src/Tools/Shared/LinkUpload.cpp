#include "Tools/Shared/LinkUpload.h"

#include "Core/Service/ReplyReader.h"

namespace orv {

Task<Result<QString>> uploadForLink(Service& service, Endpoint endpoint, Multipart form, Run run,
                                    UploadProgress onProgress)
{
    static const ReplyReader linkRule{
        .subject = "URL",
        .keys = {"url", "link", "href"},
        .acceptsMember = [](const QString& text) { return webLink(text).has_value(); },
        .acceptsPlainText = [](const QString& text) { return text.startsWith("http") && webLink(text); },
    };
    const ServiceCall call{
        .endpoint = endpoint, .body = form.body(), .failure = "Upload failed", .onProgress = onProgress};
    const Result<QString> link = linkRule.read(co_await service.call(call, run));
    co_return link ? Result<QString>(*webLink(*link)) : link;
}

} // namespace orv
