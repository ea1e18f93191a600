#pragma once

#include "Tools/BulkUpload/BulkUploadModel.h"
#include "Tools/Shared/Copying/Copier.h"
#include "UI/View.h"

namespace orv {

struct BulkUploadActions {
    std::function<void(const QStringList& paths)> drop;
    Action copyResult;
    Action reset;
    Action close;
};

/// File Drop's card. It takes dropped files in every phase.
View BulkUploadView(BulkUploadModel& model, const Copier& copier, const BulkUploadActions& actions);

} // namespace orv
