#include "Tools/Boilerplates/BoilerplatesTool.h"

#include "Core/Panels/SettingsPage.h"
#include "Tools/Boilerplates/BoilerplatesSettingsView.h"

#include <QTimer>

namespace orv {

BoilerplatesTool::BoilerplatesTool()
    : Tool({.id = "boilerplates",
            .name = "Boilerplates",
            .icon = "shippingbox.fill",
            .defaultHotkey = Hotkey::controlAlt("N")})
{
    // The list is read on a pool thread; begun once start-up is over, it is there by the first opening, so that keys
    // typed at once after the hot key find their template.
    QTimer::singleShot(0, this, [] { BoilerplateStore::shared(); });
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
