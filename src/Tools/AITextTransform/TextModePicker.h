#pragma once

#include "Tools/AITextTransform/AITextTransformClient.h"
#include "Tools/Shared/ChoicePicker.h"

namespace orv {

/// The floating list of rewrite modes, which opens once the selection is in hand.
class TextModePicker : public ChoicePicker<TextTransformMode> {
public:
    TextModePicker();
};

} // namespace orv
