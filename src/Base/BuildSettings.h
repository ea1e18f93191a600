#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace orv {

/// A value fixed by the build, which an environment variable of the same name overrides. Empty when unset.
struct BuildSetting {
    const char* name;
    const char* builtIn;

    [[nodiscard]] QString value() const;
    /// The value as an absolute web address, with `path` (such as "privacy/") below it; nothing while the setting
    /// holds no such address.
    [[nodiscard]] std::optional<QUrl> address(const QString& path = {}) const;
};

namespace BuildSettings {

extern const BuildSetting appID;
extern const BuildSetting apiHost;
extern const BuildSetting uploadHost;
extern const BuildSetting serviceToken;
extern const BuildSetting siteURL;
extern const BuildSetting communityURL;
extern const BuildSetting contactURL;
extern const BuildSetting makerName;
extern const BuildSetting updateFeed;
extern const BuildSetting updatePublicKey;

/// The version of this build, such as "1.0.0".
QString version();
/// What tells this build from others of its version.
QString build();

} // namespace BuildSettings
} // namespace orv
