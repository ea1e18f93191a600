#include "App/AllTools.h"

#include "Tools/FrequentCLIs/FrequentCLIsTool.h"

namespace orv {

QList<ToolItem> makeAllTools()
{
    return {
        new FrequentCLIsTool,
    };
}

} // namespace orv
