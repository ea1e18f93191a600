#include "Tools/GenerateImage/History/GenerateImageHistory.h"

#include "Base/AppPaths.h"

namespace orv {

GenerateImageHistory::GenerateImageHistory(const QString& directory, MonthlyCounter::Today today)
    : m_file(directory + "/history.json", "GenerateImageHistory")
    , m_entries(m_file.load<QList<GenHistoryEntry>>().value_or(QList<GenHistoryEntry>()))
    , m_counter(directory + "/quota.json", std::move(today))
    , m_thumbnails(directory + "/Thumbnails")
{
    // A longer list, written by hand or by another program, would be kept whole for the rest of the run, and each of
    // its thumbnails with it. The file itself stays as it is until the next image.
    while (m_entries.size() > maxEntries)
        m_dropped.append(m_entries.takeLast().id);
}

GenerateImageHistory& GenerateImageHistory::shared()
{
    static auto* history = new GenerateImageHistory(AppPaths::data("GenerateImage"));
    return *history;
}

Task<> GenerateImageHistory::add(const GenHistoryEntry& entry, const QImage& image)
{
    m_counter.recordUse();

    // The path was free, so an older entry's file of that name is gone: it must not open this picture as its own.
    for (GenHistoryEntry& older : m_entries) {
        if (older.savedPath == entry.savedPath)
            older.savedPath.reset();
    }
    m_entries.prepend(entry);
    // A thumbnail goes only once the list without its entry is saved: a failed save leaves the entry on disk.
    QList<std::function<void()>> deletions;
    for (const QUuid& id : std::exchange(m_dropped, {}))
        deletions.append(m_thumbnails.remove(id));
    while (m_entries.size() > maxEntries)
        deletions.append(m_thumbnails.remove(m_entries.takeLast().id));

    m_file.save(m_entries, [deletions] {
        for (const std::function<void()>& deletion : deletions)
            deletion();
    });
    Q_EMIT changed();
    return m_thumbnails.write(entry.id, image);
}

} // namespace orv
