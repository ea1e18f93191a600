#pragma once

#include "Core/Storage/JsonFile.h"
#include "Tools/GenerateImage/Choices/ImageOptions.h"

namespace orv {

struct ImageChoices {
    ImageGenModel model = ImageGenModel::NanoBanana; ///< The default, which is also the one used last.
    ImageAspectRatio aspectRatio = ImageAspectRatio::Auto;
    ImageBackground background = ImageBackground::Auto;
    ImageCopyMode copyMode = ImageCopyMode::Link;

    void fields(JsonFields& json);
    bool operator==(const ImageChoices&) const = default;
};

/// The choices that hold for every generation, kept in `GenerateImage/settings.json`.
class GenerateImageSettings : public Stored<ImageChoices> {
public:
    explicit GenerateImageSettings(const QString& path);
    static GenerateImageSettings& shared();
};

} // namespace orv
