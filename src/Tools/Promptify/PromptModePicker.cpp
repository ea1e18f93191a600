#include "Tools/Promptify/PromptModePicker.h"

namespace orv {
namespace {

ChoicePicker<PromptMode>::Choices styleChoices()
{
    using enum PromptMode;
    return {
        {UI, {"rectangle.3.group", titleOf(UI), "A prompt to rebuild the screen in code"}},
        {General, {"text.alignleft", titleOf(General), "A balanced, faithful description"}},
        {Image, {"photo.artframe", titleOf(Image), "A prompt to recreate the visual in an image model"}},
    };
}

} // namespace

PromptModePicker::PromptModePicker()
    : ChoicePicker({"wand.and.stars", "Choose a prompt style"}, {460, 240}, styleChoices())
{
}

} // namespace orv
