#pragma once

#include "Tools/Shared/ImageSource.h"
#include "UI/Views/Form.h"

namespace orv {

/// The section of a settings page that picks the image source. `regionNote` shows while that is a screen region.
Section imageSourceSection(const Binding<ImageSource>& source, const QString& regionNote);

} // namespace orv
