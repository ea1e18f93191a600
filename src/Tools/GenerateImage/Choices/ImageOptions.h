#pragma once

#include "Tools/GenerateImage/Choices/ImageGenModel.h"

namespace orv {

enum class ImageAspectRatio { Auto, Square, Wide, Tall, Landscape, Portrait, Social, Frame };
enum class ImageBackground { Auto, Transparent, Opaque };
/// What a finished image puts on the clipboard.
enum class ImageCopyMode { Link, Image };

JsonNames<ImageAspectRatio> jsonNames(ImageAspectRatio);
JsonNames<ImageBackground> jsonNames(ImageBackground);
JsonNames<ImageCopyMode> jsonNames(ImageCopyMode);

/// The choices of a picker, each with its label.
template <typename Option>
using ImageOptionLabels = QList<std::pair<Option, QString>>;

ImageOptionLabels<ImageAspectRatio> aspectRatioLabels();
/// Only the backgrounds that `model` can make.
ImageOptionLabels<ImageBackground> backgroundLabels(ImageGenModel model);
ImageOptionLabels<ImageCopyMode> copyModeLabels();

/// `wanted`, or Auto where `model` cannot make it.
ImageBackground backgroundFor(ImageGenModel model, ImageBackground wanted);

/// What a request says for the option; nothing leaves the choice to the service.
template <typename Option>
std::optional<QString> fieldValue(Option option)
{
    return option == Option::Auto ? std::nullopt : std::optional(toJson(option).toString());
}

} // namespace orv
