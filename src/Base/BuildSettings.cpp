#include "Base/BuildSettings.h"

#include "BuildSettingValues.h"

namespace orv {

QString BuildSetting::value() const
{
    return qEnvironmentVariable(name, QString::fromUtf8(builtIn));
}

std::optional<QUrl> BuildSetting::address(const QString& path) const
{
    QString text = value().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (!path.isEmpty())
        text += (text.endsWith('/') ? "" : "/") + path;
    QUrl address(text, QUrl::StrictMode);
    if (!address.isValid() || address.isRelative())
        return std::nullopt;
    return address;
}

namespace BuildSettings {

const BuildSetting appID{"ORV_APP_ID", ORV_APP_ID};
const BuildSetting apiHost{"ORV_API_HOST", ORV_API_HOST};
const BuildSetting uploadHost{"ORV_UPLOAD_HOST", ORV_UPLOAD_HOST};
const BuildSetting serviceToken{"ORV_SERVICE_TOKEN", ORV_SERVICE_TOKEN};
const BuildSetting siteURL{"ORV_SITE_URL", ORV_SITE_URL};
const BuildSetting communityURL{"ORV_COMMUNITY_URL", ORV_COMMUNITY_URL};
const BuildSetting contactURL{"ORV_CONTACT_URL", ORV_CONTACT_URL};
const BuildSetting makerName{"ORV_MAKER_NAME", ORV_MAKER_NAME};
const BuildSetting updateFeed{"ORV_UPDATE_FEED", ORV_UPDATE_FEED};
const BuildSetting updatePublicKey{"ORV_UPDATE_PUBLIC_KEY", ORV_UPDATE_PUBLIC_KEY};

QString version()
{
    return ORV_VERSION;
}

QString build()
{
    return ORV_BUILD;
}

} // namespace BuildSettings
} // namespace orv
