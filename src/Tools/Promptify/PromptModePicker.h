#pragma once

#include "Tools/Promptify/PromptMode.h"
#include "Tools/Shared/ChoicePicker.h"

namespace orv {

/// The floating list of prompt styles, for a user who chose to be asked for each image.
class PromptModePicker : public ChoicePicker<PromptMode> {
public:
    PromptModePicker();
};

} // namespace orv
