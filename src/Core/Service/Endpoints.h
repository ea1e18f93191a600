#pragma once

#include "Base/BuildSettings.h"
#include "Base/Result.h"

#include <QUrl>

#include <optional>

namespace orv {

/// What a request shows to be let in.
enum class Credential {
    None,
    ServiceToken, ///< Or the override file's token in its place.
    AccessToken, ///< The user's own, whatever the override file holds.
    OverrideOrAccessToken,
    ServiceAndAccessToken, ///< As `ServiceToken`, with the user's own in a header beside it.
};

/// One address of the service, and the terms on which it is called.
struct Endpoint {
    const BuildSetting* host = nullptr;
    const char* path = nullptr;
    Credential credential = Credential::None;
    const char* overrideFolder = nullptr; ///< Where below Orv's folder a `config.json` may point it elsewhere.
    const char* metric = nullptr; ///< The monthly quota that it counts against.
};

/// The table of the service's endpoints.
namespace UplinkSecrets {

using BuildSettings::apiHost, BuildSettings::uploadHost;
using enum Credential;

// clang-format off
inline constexpr Endpoint
    endpoint             {&uploadHost, "/v1/images",           ServiceToken,          "Uplink"},
    promptEndpoint       {&uploadHost, "/ai-prompt",           ServiceToken,          "Promptify"},
    uploadEndpoint       {&uploadHost, "/v1/upload",           ServiceToken,          "BulkUpload"},
    questionEndpoint     {&apiHost,    "/v1/answers",          AccessToken,           "QuickQuestion", "answers"},
    textEndpoint         {&apiHost,    "/v1/text",             AccessToken,           nullptr,         "text"},
    imageQuestionEndpoint{&apiHost,    "/v1/image-answers",    AccessToken,           "ImageAsk",      "image_answers"},
    imageGenerateEndpoint{&apiHost,    "/v1/image-generate",   OverrideOrAccessToken, "GenerateImage", "image_generate"},
    suggestEndpoint      {&apiHost,    "/v1/tool-suggestions", ServiceAndAccessToken, "SuggestTool"},
    feedbackEndpoint     {&apiHost,    "/v1/feedback",         ServiceAndAccessToken, "Feedback"},
    eventsEndpoint       {&apiHost,    "/v1/events"},
    quotaEndpoint        {&apiHost,    "/v1/quota"};
// clang-format on

} // namespace UplinkSecrets

/// Where one request goes. It is worked out afresh each time, so an edited override file counts at once.
struct ToolEnvironment {
    QUrl endpoint;
    std::optional<QString> overrideToken; ///< As written in the override file, when that is in force.

    /// Fails, naming the setting, when there is neither a usable override file in `dataFolder` nor a host.
    static Result<ToolEnvironment> current(const Endpoint& endpoint, const QString& dataFolder);

    /// The override file's token, or else the service token.
    [[nodiscard]] QString token() const;
};

} // namespace orv
