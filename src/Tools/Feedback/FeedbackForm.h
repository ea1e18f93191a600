#pragma once

#include "Tools/Shared/Submission/SubmissionForm.h"

namespace orv {

/// A problem report, feedback or a question.
SubmissionForm feedbackForm();

} // namespace orv
