#pragma once

#include "Core/Framework/Hotkey.h"
#include "Core/Storage/JsonFile.h"

namespace orv {

/// The shortcuts, the arrangement and use of the tools, and how far the first run got.
struct AppSettings {
    QMap<QString, Hotkey> hotkeys;
    QStringList disabledTools;
    std::optional<bool> onboardingCompleted;
    std::optional<bool> privacyAccepted;
    std::optional<bool> onboardingReachedPermissions;
    std::optional<QStringList> toolOrder;
    std::optional<QStringList> pinnedTools;
    std::optional<QString> toolSortMode;
    std::optional<QMap<QString, qint64>> toolUsage;
    std::optional<QMap<QString, double>> toolLastUsed; ///< In seconds since 1970.

    void fields(JsonFields& json);
};

/// The shared `settings.json`.
class SettingsStore : public Stored<AppSettings> {
public:
    explicit SettingsStore(const QString& path);
    static SettingsStore& shared();
};

} // namespace orv
