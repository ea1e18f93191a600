#pragma once

#include "Base/Observable.h"
#include "Core/Service/Service.h"
#include "Tools/BulkUpload/DroppedItem.h"

namespace orv {

/// File Drop's list, and its way from there to a link.
class BulkUploadModel : public Observable {
    Q_OBJECT
public:
    enum class Phase { Collecting, Zipping, Uploading, Done, Failed };
    enum class ResultButton { CopyLink, UploadMore };

    static constexpr qint64 maximumBytes = 256'000'000;

    explicit BulkUploadModel(Service& service);

    [[nodiscard]] const QList<DroppedItem>& files() const { return m_files; }
    [[nodiscard]] QStringList paths() const;
    [[nodiscard]] Phase phase() const { return m_phase; }
    /// Collecting, with something in the list.
    [[nodiscard]] bool isCollecting() const { return m_phase == Phase::Collecting && !m_files.isEmpty(); }
    /// Whether the list is one regular file, which goes as it is.
    [[nodiscard]] bool goesDirectly() const;
    /// Nothing while a folder is being measured.
    [[nodiscard]] std::optional<qint64> totalBytes() const;
    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    [[nodiscard]] double progress() const { return m_progress; }
    /// Of the last upload that was done, and of the last one that failed.
    [[nodiscard]] const QString& link() const { return m_link; }
    [[nodiscard]] const QString& failure() const { return m_failure; }
    [[nodiscard]] ResultButton resultButton() const { return m_resultButton; }

    /// After a finished upload it begins a new list. A running upload does not take them along.
    void add(const QStringList& paths);
    void remove(const QString& path);
    void removeSelected();
    void select(int index);
    void moveSelection(int step) { select(m_selectedIndex + step); }
    void switchResultButton();
    /// Looks at every listed path again, in the background: the user may have deleted or replaced one meanwhile.
    Task<> lookAgain();
    /// Aborts the upload, if one is running, and empties the list.
    void reset();

    Task<> upload();

Q_SIGNALS:
    void uploaded(const QString& link);

private:
    Task<> measureFolders();
    void takeMeasures(const QList<DroppedItem>& measured);
    void fail(const QString& message);

    Service& m_service;
    LatestRequest m_upload;
    LatestRequest m_measuring;
    LatestRequest m_lookingAgain;
    QList<DroppedItem> m_files;
    Phase m_phase = Phase::Collecting;
    int m_selectedIndex = 0;
    double m_progress = 0;
    QString m_link;
    QString m_failure;
    ResultButton m_resultButton = ResultButton::CopyLink;
};

} // namespace orv
