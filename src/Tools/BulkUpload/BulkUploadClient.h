#pragma once

#include "Core/Service/Service.h"

namespace orv {

/// File Drop's two ways to the upload host. Each streams from disk and hands back the link.
namespace BulkUploadClient {

Task<Result<QString>> post(Service& service, const QString& path, const Run& run, const UploadProgress& onProgress);

/// Zips the items in a private folder, which is gone again on every outcome. `onProgress` hears 0 when sending begins.
Task<Result<QString>> zipAndPost(Service& service, QStringList items, Run run = {}, UploadProgress onProgress = {});

/// Zips and sends one small text file.
Task<Result<QString>> testConnection(Service& service);

} // namespace BulkUploadClient

} // namespace orv
