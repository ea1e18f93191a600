#include "App/AllTools.h"

#include "Tools/BulkUpload/BulkUploadTool.h"
#include "Tools/FrequentCLIs/FrequentCLIsTool.h"
#include "Tools/InjectMD/InjectMDTool.h"
#include "Tools/KavoHistory/KavoHistoryTool.h"
#include "Tools/OpenProject/OpenProjectTool.h"
#include "Tools/Uplink/UplinkTool.h"

namespace orv {

QList<ToolItem> makeAllTools()
{
    return {
        new FrequentCLIsTool, new UplinkTool,   new BulkUploadTool,
        new KavoHistoryTool,  new InjectMDTool, new OpenProjectTool,
    };
}

} // namespace orv
