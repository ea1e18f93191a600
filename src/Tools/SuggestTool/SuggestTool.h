#pragma once

#include "Tools/Shared/Submission/SubmissionTool.h"

namespace orv {

/// Sends an idea for a tool that should exist.
class SuggestTool : public SubmissionTool {
public:
    SuggestTool();
};

} // namespace orv
