#include "Tools/GenerateImage/Choices/GenerateImageSettings.h"

#include "Base/AppPaths.h"

namespace orv {

void ImageChoices::fields(JsonFields& json)
{
    json.required("model", model);
    json.optional("aspectRatio", aspectRatio);
    json.optional("background", background);
    json.optional("copyMode", copyMode);
}

GenerateImageSettings::GenerateImageSettings(const QString& path)
    : Stored(path, "GenerateImageSettings")
{
}

GenerateImageSettings& GenerateImageSettings::shared()
{
    static auto* settings = new GenerateImageSettings(AppPaths::data("GenerateImage/settings.json"));
    return *settings;
}

} // namespace orv
