#pragma once

#include "Core/Storage/Json.h"

namespace orv {

/// The style of prompt that is asked for.
enum class PromptMode { UI, General, Image };

/// The stored choice: always one style, or a question for each image.
enum class PromptStyleSetting { UI, General, Image, Ask };

JsonNames<PromptMode> jsonNames(PromptMode);
JsonNames<PromptStyleSetting> jsonNames(PromptStyleSetting);

QString titleOf(PromptMode mode);
QString titleOf(PromptStyleSetting style);

/// Nothing when the user wants to be asked.
std::optional<PromptMode> modeOf(PromptStyleSetting style);

} // namespace orv
