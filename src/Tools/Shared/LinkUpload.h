#pragma once

#include "Core/Service/Multipart.h"
#include "Core/Service/Service.h"

namespace orv {

/// Posts a form to the upload host and hands back the web link in its reply, as `webLink` gives it.
Task<Result<QString>> uploadForLink(Service& service, Endpoint endpoint, Multipart form, Run run = {},
                                    UploadProgress onProgress = {});

} // namespace orv
