#include "Tools/Promptify/PromptMode.h"

namespace orv {

JsonNames<PromptMode> jsonNames(PromptMode)
{
    using enum PromptMode;
    return {{UI, "ui"}, {General, "general"}, {Image, "image"}};
}

JsonNames<PromptStyleSetting> jsonNames(PromptStyleSetting)
{
    using enum PromptStyleSetting;
    return {{UI, "ui"}, {General, "general"}, {Image, "image"}, {Ask, "ask"}};
}

QString titleOf(PromptMode mode)
{
    using enum PromptMode;
    const QMap<PromptMode, QString> titles{{UI, "UI Focused"}, {General, "General Purpose"}, {Image, "Image Focused"}};
    return titles.value(mode);
}

QString titleOf(PromptStyleSetting style)
{
    const std::optional<PromptMode> mode = modeOf(style);
    return mode ? titleOf(*mode) : "Ask me every time";
}

std::optional<PromptMode> modeOf(PromptStyleSetting style)
{
    // A setting stands for the mode of the same name.
    return fromJson<PromptMode>(toJson(style));
}

} // namespace orv
