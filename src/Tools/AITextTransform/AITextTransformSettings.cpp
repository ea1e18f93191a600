#include "Tools/AITextTransform/AITextTransformSettings.h"

#include "Base/AppPaths.h"

namespace orv {

AITextTransformSettings::AITextTransformSettings(const QString& path)
    : Stored(path, "AITextTransformSettings")
{
}

AITextTransformSettings& AITextTransformSettings::shared()
{
    static auto* settings = new AITextTransformSettings(AppPaths::data("AITextTransform/settings.json"));
    return *settings;
}

} // namespace orv
