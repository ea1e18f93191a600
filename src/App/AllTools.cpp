#include "App/AllTools.h"

#include "Tools/AITextTransform/AITextTransformTool.h"
#include "Tools/Boilerplates/BoilerplatesTool.h"
#include "Tools/BulkUpload/BulkUploadTool.h"
#include "Tools/Feedback/FeedbackTool.h"
#include "Tools/FrequentCLIs/FrequentCLIsTool.h"
#include "Tools/GenerateImage/GenerateImageTool.h"
#include "Tools/ImageAsk/ImageAskTool.h"
#include "Tools/InjectMD/InjectMDTool.h"
#include "Tools/KavoHistory/KavoHistoryTool.h"
#include "Tools/OpenProject/OpenProjectTool.h"
#include "Tools/Promptify/PromptifyTool.h"
#include "Tools/QuickQuestion/QuickQuestionTool.h"
#include "Tools/SuggestTool/SuggestTool.h"
#include "Tools/Uplink/UplinkTool.h"

namespace orv {

QList<ToolItem> makeAllTools()
{
    return {
        new FrequentCLIsTool,    new UplinkTool,       new PromptifyTool, new QuickQuestionTool, new BulkUploadTool,
        new AITextTransformTool, new KavoHistoryTool,  new InjectMDTool,  new OpenProjectTool,   new ImageAskTool,
        new GenerateImageTool,   new BoilerplatesTool, new SuggestTool,   new FeedbackTool,
    };
}

} // namespace orv
