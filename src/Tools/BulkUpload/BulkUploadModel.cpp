#include "Tools/BulkUpload/BulkUploadModel.h"

#include "Core/Text/ByteCount.h"
#include "Tools/BulkUpload/BulkUploadClient.h"

#include <QDir>

namespace orv {
namespace {

using Items = QList<DroppedItem>;
using Phase = BulkUploadModel::Phase;

QStringList pathsOf(const Items& items)
{
    QStringList paths;
    std::ranges::transform(items, std::back_inserter(paths), &DroppedItem::path);
    return paths;
}

std::optional<qint64> sizeOf(const Items& items)
{
    qint64 total = 0;
    for (const DroppedItem& item : items) {
        if (!item.bytes)
            return std::nullopt;
        total += *item.bytes;
    }
    return total;
}

bool isSingleFile(const Items& items)
{
    return items.size() == 1 && items.first().kind == DroppedItem::Kind::File;
}

Phase firstPhaseFor(const Items& items)
{
    return isSingleFile(items) ? Phase::Uploading : Phase::Zipping;
}

Task<Items> measure(const QStringList& paths, const Run& run)
{
    return inBackground([paths, run] {
        Items items;
        for (const QString& path : paths)
            items.append(DroppedItem::measured(path, run));
        return items;
    });
}

} // namespace

BulkUploadModel::BulkUploadModel(Service& service)
    : m_service(service)
{
}

QStringList BulkUploadModel::paths() const
{
    return pathsOf(m_files);
}

bool BulkUploadModel::goesDirectly() const
{
    return isSingleFile(m_files);
}

std::optional<qint64> BulkUploadModel::totalBytes() const
{
    return sizeOf(m_files);
}

void BulkUploadModel::add(const QStringList& paths)
{
    if (m_phase == Phase::Done) {
        m_files.clear();
        m_selectedIndex = 0;
    }
    if (m_phase == Phase::Done || m_phase == Phase::Failed)
        m_phase = Phase::Collecting;

    QStringList all = pathsOf(m_files);
    std::ranges::transform(paths, std::back_inserter(all), QDir::cleanPath);
    all.removeDuplicates();
    std::ranges::transform(all.mid(m_files.size()), std::back_inserter(m_files), DroppedItem::at);
    Q_EMIT changed();
    measureFolders();
}

void BulkUploadModel::remove(const QString& path)
{
    m_files.removeIf([path](const DroppedItem& item) { return item.path == path; });
    select(m_selectedIndex);
}

void BulkUploadModel::removeSelected()
{
    if (!m_files.isEmpty())
        remove(m_files.at(m_selectedIndex).path);
}

void BulkUploadModel::select(int index)
{
    m_selectedIndex = std::max(0, std::min(index, static_cast<int>(m_files.size()) - 1));
    Q_EMIT changed();
}

void BulkUploadModel::switchResultButton()
{
    publish(m_resultButton,
            m_resultButton == ResultButton::CopyLink ? ResultButton::UploadMore : ResultButton::CopyLink);
}

Task<> BulkUploadModel::lookAgain()
{
    // A running upload has measured its own copy of the list, and should not share the disk with a second walk.
    if (m_files.isEmpty() || m_phase == Phase::Zipping || m_phase == Phase::Uploading || m_phase == Phase::Done)
        co_return;
    const Run run = m_lookingAgain.begin();
    const Items items = co_await measure(pathsOf(m_files), run);
    if (!run.cancelled())
        takeMeasures(items);
}

void BulkUploadModel::reset()
{
    m_upload.cancel();
    m_measuring.cancel();
    m_lookingAgain.cancel();
    m_files.clear();
    m_phase = Phase::Collecting;
    m_selectedIndex = 0;
    m_progress = 0;
    Q_EMIT changed();
}

Task<> BulkUploadModel::upload()
{
    if (m_files.isEmpty())
        co_return;
    const Run run = m_upload.begin();
    const QStringList paths = pathsOf(m_files);
    m_progress = 0;
    // The files are measured anew. A list that is expected to be refused does not look under way meanwhile.
    if (totalBytes().value_or(0) <= maximumBytes)
        publish(m_phase, firstPhaseFor(m_files));

    const Items items = co_await measure(paths, run);
    if (run.cancelled())
        co_return;
    takeMeasures(items);
    if (const qint64 total = *sizeOf(items); total > maximumBytes) {
        fail("That's " + formattedByteCount(total)
             + " — the maximum upload size is 256 MB. Remove some items and try again.");
        co_return;
    }

    publish(m_phase, firstPhaseFor(items));
    const UploadProgress onProgress = [this](double fraction) {
        publish(m_progress, fraction);
        publish(m_phase, Phase::Uploading);
    };
    Task<Result<QString>> sending = isSingleFile(items)
        ? BulkUploadClient::post(m_service, paths.first(), run, onProgress)
        : BulkUploadClient::zipAndPost(m_service, paths, run, onProgress);
    const Result<QString> link = co_await sending;
    if (run.cancelled())
        co_return;
    if (!link) {
        fail(link.error().message);
        co_return;
    }
    m_link = *link;
    m_resultButton = ResultButton::CopyLink;
    publish(m_phase, Phase::Done);
    Q_EMIT uploaded(m_link);
}

Task<> BulkUploadModel::measureFolders()
{
    Items unmeasured = m_files;
    unmeasured.removeIf([](const DroppedItem& item) { return item.bytes.has_value(); });
    if (unmeasured.isEmpty())
        co_return;

    const Run run = m_measuring.begin();
    const Items measured = co_await measure(pathsOf(unmeasured), run);
    if (!run.cancelled())
        takeMeasures(measured);
}

void BulkUploadModel::takeMeasures(const QList<DroppedItem>& measured)
{
    QHash<QString, DroppedItem> byPath;
    for (const DroppedItem& item : measured)
        byPath.insert(item.path, item);
    for (DroppedItem& item : m_files)
        item = byPath.value(item.path, item);
    Q_EMIT changed();
}

void BulkUploadModel::fail(const QString& message)
{
    m_failure = message;
    m_phase = Phase::Failed;
    Q_EMIT changed();
}

} // namespace orv
