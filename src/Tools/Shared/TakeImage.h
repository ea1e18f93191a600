#pragma once

#include "Core/Framework/Tool.h"
#include "Core/Service/ClipboardImage.h"
#include "Tools/Shared/ImageSource.h"

namespace orv {

/// The first step of an image tool: the copied image, or a region that the user drags under the tool's name and icon.
/// Nothing when there is none; the user has then been told why, or has cancelled.
Task<std::optional<ClipboardImage>> takeImage(ImageSource source, const Tool& tool);

} // namespace orv
