#include "Core/Storage/AppPreferences.h"

#include "Base/AppPaths.h"

namespace orv {

void Preferences::fields(JsonFields& json)
{
    json.optional("appearance", appearance);
    json.optional("toastDuration", toastDuration);
    json.optional("swipeToDismiss", swipeToDismiss);
    json.optional("soundOnComplete", soundOnComplete);
    json.optional("shareUsageStats", shareUsageStats);
}

AppPreferences::AppPreferences(const QString& path)
    : Stored(path, "AppSettings")
{
}

AppPreferences& AppPreferences::shared()
{
    static auto* preferences = new AppPreferences(AppPaths::data("app-settings.json"));
    return *preferences;
}

std::chrono::milliseconds AppPreferences::toastDuration() const
{
    return std::chrono::milliseconds(qRound(std::clamp(get().toastDuration, 1.0, 3600.0) * 1000));
}

} // namespace orv
