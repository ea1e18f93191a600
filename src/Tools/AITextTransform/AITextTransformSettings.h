#pragma once

#include "Core/Storage/JsonFile.h"

namespace orv {

/// Where a rewrite goes when it is done.
enum class TransformOutput { Replace, Clipboard };

inline JsonNames<TransformOutput> jsonNames(TransformOutput)
{
    return {{TransformOutput::Replace, "replace"}, {TransformOutput::Clipboard, "clipboard"}};
}

struct TransformChoices {
    TransformOutput output = TransformOutput::Clipboard;

    void fields(JsonFields& json) { json.required("output", output); }
};

/// What the user chose on the settings page of AI Text Transform.
class AITextTransformSettings : public Stored<TransformChoices> {
public:
    explicit AITextTransformSettings(const QString& path);
    static AITextTransformSettings& shared();
};

} // namespace orv
