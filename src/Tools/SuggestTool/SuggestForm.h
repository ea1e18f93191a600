#pragma once

#include "Tools/Shared/Submission/SubmissionForm.h"

namespace orv {

/// An idea for a tool that should exist.
SubmissionForm suggestForm();

} // namespace orv
