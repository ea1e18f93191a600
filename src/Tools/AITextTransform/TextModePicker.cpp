#include "Tools/AITextTransform/TextModePicker.h"

namespace orv {
namespace {

ChoicePicker<TextTransformMode>::Choices modeChoices()
{
    using enum TextTransformMode;
    return {
        {Improve, {"wand.and.sparkles", "Write this better"}},
        {EnhancePrompt, {"text.badge.star", "Enhance Prompt"}},
        {Shorten, {"text.append", "Shorten Text"}},
        {FixGrammar, {"checkmark.seal", "Fix grammar"}},
        {Custom, {"square.and.pencil", "Custom Prompt…"}},
    };
}

} // namespace

TextModePicker::TextModePicker()
    : ChoicePicker({"textformat.abc", "Transform selected text"}, {460, 288}, modeChoices())
{
}

} // namespace orv
