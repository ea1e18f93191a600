#pragma once

#include "Core/Service/Service.h"

namespace orv {

/// How a text is to be rewritten.
enum class TextTransformMode { Improve, EnhancePrompt, Shorten, FixGrammar, Custom };

struct TextTransform {
    QString text;
    TextTransformMode mode = TextTransformMode::Improve;
    std::optional<QString> instruction; ///< In the user's own words; it counts only with `Custom`.
};

namespace AITextTransformClient {

/// Hands back the rewritten text, which holds no control character but line feeds and tabs.
Task<Result<QString>> transform(Service& service, TextTransform request, Run run = {});

} // namespace AITextTransformClient

} // namespace orv
