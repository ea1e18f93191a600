#include "Core/Service/Endpoints.h"

#include "Core/Service/Http.h"
#include "Core/Storage/Files.h"
#include "Core/Storage/Json.h"
#include "Core/Text/Strings.h"

namespace orv {
namespace {

struct Override {
    QString endpoint;
    QString token;

    void fields(JsonFields& json)
    {
        json.required("endpoint", endpoint);
        json.required("token", token);
    }
};

std::optional<ToolEnvironment> overrideIn(const QString& folder)
{
    const Result<QByteArray> bytes = readRegularFile(folder + "/config.json");
    const std::optional<Override> file = bytes ? fromJson<Override>(parseJson(*bytes)) : std::nullopt;
    const std::optional<QUrl> url = file ? parseURL(trimmedOfBlanks(file->endpoint)) : std::nullopt;
    return url ? std::optional(ToolEnvironment{*url, file->token}) : std::nullopt;
}

} // namespace

Result<ToolEnvironment> ToolEnvironment::current(const Endpoint& endpoint, const QString& dataFolder)
{
    if (endpoint.overrideFolder) {
        if (const auto overridden = overrideIn(dataFolder + '/' + endpoint.overrideFolder))
            return *overridden;
    }

    QString host = endpoint.host->value().trimmed();
    if (host.isEmpty())
        return Error{QString("No service is set: set %1.").arg(endpoint.host->name)};
    if (host.endsWith('/'))
        host.chop(1);
    const std::optional<QUrl> url = parseURL((host.contains("://") ? host : "https://" + host) + endpoint.path);
    if (!url)
        return Error{QString("%1 is not a web address.").arg(endpoint.host->name)};
    return ToolEnvironment{*url};
}

QString ToolEnvironment::token() const
{
    return overrideToken ? *overrideToken : BuildSettings::serviceToken.value();
}

} // namespace orv
