#pragma once

#include "Tools/BulkUpload/BulkUploadModel.h"
#include "UI/View.h"

namespace orv {

/// The middle of File Drop's card before an upload: the empty drop zone, or the list of what has been dropped.
View CollectingView(BulkUploadModel& model, const Value<bool>& isTargeted);

} // namespace orv
