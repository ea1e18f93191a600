#include "Tools/Uplink/UplinkSettings.h"

#include "Base/AppPaths.h"

namespace orv {

UplinkSettings::UplinkSettings(const QString& path)
    : Stored(path, "UplinkSettings")
{
}

UplinkSettings& UplinkSettings::shared()
{
    static auto* settings = new UplinkSettings(AppPaths::data("Uplink/settings.json"));
    return *settings;
}

} // namespace orv
