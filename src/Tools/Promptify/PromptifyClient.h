#pragma once

#include "Core/Service/ClipboardImage.h"
#include "Core/Service/Service.h"
#include "Tools/Promptify/PromptMode.h"

namespace orv::PromptifyClient {

/// Hands back a prompt that recreates the image.
Task<Result<QString>> reverseEngineer(Service& service, ClipboardImage image, PromptMode mode, Run run = {});

} // namespace orv::PromptifyClient
