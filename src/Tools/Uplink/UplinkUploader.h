#pragma once

#include "Tools/Shared/LinkUpload.h"

namespace orv::UplinkUploader {

/// Uploads one image and hands back its link.
inline Task<Result<QString>> upload(Service& service, const ClipboardImage& image, const Run& run = {})
{
    return uploadForLink(service, UplinkSecrets::endpoint, Multipart().file("file", image), run);
}

} // namespace orv::UplinkUploader
