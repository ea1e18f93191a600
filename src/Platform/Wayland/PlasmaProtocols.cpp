// The message tables that wayland-scanner makes of KWin's window management protocol. Its header gives them C linkage.
#include "PlasmaWindowManagement.h"

#undef WL_EXPORT
#define WL_EXPORT
#include "PlasmaWindowManagement.inc"
