#include "Tools/Boilerplates/BoilerplatesSettings.h"

#include "Base/AppPaths.h"

namespace orv {

BoilerplatesSettings::BoilerplatesSettings(QString path)
    : Stored(std::move(path), "BoilerplatesSettings")
{
    update([](BoilerplatesOptions&) {});
}

BoilerplatesSettings& BoilerplatesSettings::shared()
{
    static auto* settings = new BoilerplatesSettings(AppPaths::data("boilerplates-settings.json"));
    return *settings;
}

} // namespace orv
