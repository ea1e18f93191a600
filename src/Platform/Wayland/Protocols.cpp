// The message tables that wayland-scanner makes of protocols.xml. Its header gives them C linkage.
#include "WaylandProtocols.h"

#undef WL_EXPORT
#define WL_EXPORT
#include "WaylandProtocols.inc"
