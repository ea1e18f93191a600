#pragma once

#include "Tools/Shared/Submission/SubmissionModel.h"
#include "UI/Kit.h"

namespace orv {

/// A tab for each of the form's categories, with one pill that slides to the current one.
View CategoryTabs(SubmissionModel& model);

} // namespace orv
