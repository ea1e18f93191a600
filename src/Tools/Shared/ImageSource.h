#pragma once

#include "Core/Storage/Json.h"

namespace orv {

/// Where an image tool takes its image from.
enum class ImageSource { Clipboard, LiveSelection };

inline JsonNames<ImageSource> jsonNames(ImageSource)
{
    return {{ImageSource::Clipboard, "clipboard"}, {ImageSource::LiveSelection, "liveSelection"}};
}

} // namespace orv
