#include "Platform/Desktop.h"

namespace orv {

Desktop& Desktop::shared()
{
    static auto* desktop = new Desktop;
    return *desktop;
}

} // namespace orv
