#pragma once

#include "Tools/GenerateImage/History/GenHistoryEntry.h"
#include "Tools/GenerateImage/History/MonthlyCounter.h"
#include "Tools/GenerateImage/History/ThumbnailFolder.h"

namespace orv {

/// The newest finished images, with their thumbnails and the count of this month.
class GenerateImageHistory : public Observable {
public:
    static constexpr int maxEntries = 50;

    explicit GenerateImageHistory(const QString& directory, MonthlyCounter::Today today = QDate::currentDate);
    static GenerateImageHistory& shared();

    /// Newest first.
    [[nodiscard]] const QList<GenHistoryEntry>& entries() const { return m_entries; }
    /// Null when there is none.
    [[nodiscard]] QImage thumbnail(const QUuid& id) const { return m_thumbnails.thumbnail(id); }
    [[nodiscard]] const MonthlyCounter& counter() const { return m_counter; }

    /// Lists and counts the image at once. The task ends when its thumbnail is written.
    Task<> add(const GenHistoryEntry& entry, const QImage& image);

private:
    JsonFile m_file;
    QList<GenHistoryEntry> m_entries;
    /// Entries past the limit in a file written elsewhere: their thumbnails go with the next saved list.
    QList<QUuid> m_dropped;
    MonthlyCounter m_counter;
    ThumbnailFolder m_thumbnails;
};

} // namespace orv
