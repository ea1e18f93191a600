#include "Core/Storage/UserDefaults.h"

namespace orv {

QSettings& userDefaults()
{
    static auto* defaults = new QSettings("Orv", "Orv");
    return *defaults;
}

} // namespace orv
