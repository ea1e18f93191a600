#include "Tools/BulkUpload/BulkUploadClient.h"

#include "Core/Storage/Files.h"
#include "Tools/BulkUpload/TemporaryFolder.h"
#include "Tools/BulkUpload/ZipArchive.h"
#include "Tools/Shared/LinkUpload.h"

namespace orv::BulkUploadClient {

Task<Result<QString>> post(Service& service, const QString& path, const Run& run, const UploadProgress& onProgress)
{
    const Multipart form = Multipart().fileAt("file", path, mimeTypeOfFileName(path));
    return uploadForLink(service, UplinkSecrets::uploadEndpoint, form, run, onProgress);
}

Task<Result<QString>> zipAndPost(Service& service, QStringList items, Run run, UploadProgress onProgress)
{
    // Nobody should wait for an archive that has nowhere to go.
    if (const Result<ToolEnvironment> target = service.environment(UplinkSecrets::uploadEndpoint); !target)
        co_return target.error();

    TemporaryFolder folder("KavoBulk-");
    if (const Result<> created = folder.create(); !created)
        co_return created.error();

    const QString archive = folder.filePath(archiveName(QDateTime::currentDateTimeUtc()));
    const auto zip = [items, archive, run] { return makeZip(items, archive, run); };
    const Result<> zipped = co_await inBackground(zip);
    if (run.cancelled())
        co_return Error::cancellation();
    if (!zipped)
        co_return zipped.error();

    if (onProgress)
        onProgress(0);
    co_return co_await post(service, archive, run, onProgress);
}

Task<Result<QString>> testConnection(Service& service)
{
    TemporaryFolder folder("KavoBulkTest-");
    const QStringList items{folder.filePath("bulk-test.txt")};
    Result<> prepared = folder.create();
    if (prepared)
        prepared = writeAtomically(items.first(), "zadovozir bulk upload connection test");
    if (!prepared)
        co_return prepared.error();
    co_return co_await zipAndPost(service, items);
}

} // namespace orv::BulkUploadClient
