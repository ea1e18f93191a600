// The message tables that wayland-scanner makes of pointer.xml. Its header gives them C linkage.
#include "PointerProtocol.h"

#undef WL_EXPORT
#define WL_EXPORT
#include "PointerProtocol.inc"
