#include "Tools/Promptify/PromptifySettings.h"

#include "Base/AppPaths.h"

namespace orv {

void PromptifyChoices::fields(JsonFields& json)
{
    json.required("style", style);
    json.optional("source", source);
}

PromptifySettings::PromptifySettings(const QString& path)
    : Stored(path, "PromptifySettings")
{
}

PromptifySettings& PromptifySettings::shared()
{
    static auto* settings = new PromptifySettings(AppPaths::data("Promptify/settings.json"));
    return *settings;
}

} // namespace orv
