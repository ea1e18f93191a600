#include "Tools/Promptify/PromptifyClient.h"

#include "Core/Service/Multipart.h"
#include "Core/Service/ReplyReader.h"

namespace orv {

Task<Result<QString>> PromptifyClient::reverseEngineer(Service& service, ClipboardImage image, PromptMode mode, Run run)
{
    const ReplyReader reader{.subject = "prompt", .keys = {"prompt", "text", "description", "result"}};
    const ServiceCall call{.endpoint = UplinkSecrets::promptEndpoint,
                           .body = Multipart().field("mode", toJson(mode).toString()).file("file", image).body(),
                           .failure = "Processing failed"};
    co_return reader.read(co_await service.call(call, run));
}

} // namespace orv
