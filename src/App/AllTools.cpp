#include "App/AllTools.h"

#include "Tools/FrequentCLIs/FrequentCLIsTool.h"
#include "Tools/Uplink/UplinkTool.h"

namespace orv {

QList<ToolItem> makeAllTools()
{
    return {
        new FrequentCLIsTool,
        new UplinkTool,
    };
}

} // namespace orv
