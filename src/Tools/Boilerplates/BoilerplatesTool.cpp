#include "Tools/Boilerplates/BoilerplatesTool.h"

#include "Core/Panels/SettingsPage.h"
#include "Tools/Boilerplates/BoilerplatesSettingsView.h"

namespace orv {

BoilerplatesTool::BoilerplatesTool()
    : Tool({.id = "boilerplates",
            .name = "Boilerplates",
            .icon = "shippingbox.fill",
            .defaultHotkey = Hotkey::controlAlt("N")})
{
}

void BoilerplatesTool::activate()
{
    if (!m_palette)
        m_palette.emplace(BoilerplateStore::shared(), BoilerplatesSettings::shared());
    m_palette->toggle();
}

QWidget* BoilerplatesTool::makeSettingsView()
{
    return SettingsPage(*this, BoilerplatesSettingsView(BoilerplateStore::shared(), BoilerplatesSettings::shared()));
}

} // namespace orv
