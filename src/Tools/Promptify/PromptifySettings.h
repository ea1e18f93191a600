#pragma once

#include "Core/Storage/JsonFile.h"
#include "Tools/Promptify/PromptMode.h"
#include "Tools/Shared/ImageSource.h"

namespace orv {

struct PromptifyChoices {
    PromptStyleSetting style = PromptStyleSetting::General;
    ImageSource source = ImageSource::Clipboard;

    void fields(JsonFields& json);
};

/// What the user chose on the settings page of Image to Prompt.
class PromptifySettings : public Stored<PromptifyChoices> {
public:
    explicit PromptifySettings(const QString& path);
    static PromptifySettings& shared();
};

} // namespace orv
