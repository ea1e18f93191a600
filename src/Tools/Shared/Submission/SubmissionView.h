#pragma once

#include "Tools/Shared/Submission/SubmissionModel.h"
#include "UI/Kit.h"

namespace orv {

/// The card of a submission: the draft, then its sending, then the thanks.
View SubmissionView(const QString& toolName, SubmissionModel& model, const Action& addSnip);

} // namespace orv
