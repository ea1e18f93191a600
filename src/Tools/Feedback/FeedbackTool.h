#pragma once

#include "Tools/Shared/Submission/SubmissionTool.h"

namespace orv {

/// Sends a problem report, feedback or a question.
class FeedbackTool : public SubmissionTool {
public:
    FeedbackTool();
};

} // namespace orv
