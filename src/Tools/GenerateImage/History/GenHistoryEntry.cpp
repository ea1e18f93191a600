#include "Tools/GenerateImage/History/GenHistoryEntry.h"

namespace orv {

void GenHistoryEntry::fields(JsonFields& json)
{
    json.required("id", id);
    json.required("date", date);
    json.required("prompt", prompt);
    json.required("modelLabel", modelLabel);
    json.required("remoteURL", remoteURL);
    json.optional("savedPath", savedPath);
    json.optional("cost", cost);
    json.optional("expiresAt", expiresAt);
}

} // namespace orv
