#pragma once

#include "Base/Result.h"
#include "Core/Service/Http.h"

/// The ways in which a generation fails, in the words that the panel shows.
namespace orv::GenerateImageError {

/// For a reply whose status is outside 200 to 299.
Error refusal(const HttpReply& reply);
/// For a successful reply without a usable link, or a download that is no picture.
Error noURLInResponse();
Error imageFetchFailed(int status);

} // namespace orv::GenerateImageError
