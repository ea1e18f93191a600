#include "Core/Storage/SettingsStore.h"

#include "Base/AppPaths.h"

namespace orv {

void AppSettings::fields(JsonFields& json)
{
    json.required("hotkeys", hotkeys);
    json.required("disabledTools", disabledTools);
    json.optional("onboardingCompleted", onboardingCompleted);
    json.optional("privacyAccepted", privacyAccepted);
    json.optional("onboardingReachedPermissions", onboardingReachedPermissions);
    json.optional("toolOrder", toolOrder);
    json.optional("pinnedTools", pinnedTools);
    json.optional("toolSortMode", toolSortMode);
    json.optional("toolUsage", toolUsage);
    json.optional("toolLastUsed", toolLastUsed);
}

SettingsStore::SettingsStore(const QString& path)
    : Stored(path, "SettingsStore", JsonFormat::Pretty)
{
}

SettingsStore& SettingsStore::shared()
{
    static auto* store = new SettingsStore(AppPaths::data("settings.json"));
    return *store;
}

} // namespace orv
