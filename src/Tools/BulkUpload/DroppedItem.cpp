#include "Tools/BulkUpload/DroppedItem.h"

#include <QFileInfo>

#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;

/// What cannot be read counts as nothing, and so do links: they are archived as links.
qint64 directorySize(const fs::path& folder, const Run& run)
{
    qint64 total = 0;
    std::error_code error;
    for (fs::directory_iterator child(folder, error); !error && child != end(child) && !run.cancelled();
         child.increment(error)) {
        std::error_code unreadable;
        if (child->is_symlink(unreadable))
            continue;
        if (child->is_directory(unreadable))
            total += directorySize(child->path(), run);
        else if (const auto size = child->file_size(unreadable); !unreadable)
            total += static_cast<qint64>(size);
    }
    return total;
}

} // namespace

DroppedItem DroppedItem::at(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return {path, Kind::Folder, std::nullopt};
    return info.isFile() ? DroppedItem{path, Kind::File, info.size()} : DroppedItem{path, Kind::Other, 0};
}

DroppedItem DroppedItem::measured(const QString& path, const Run& run)
{
    DroppedItem item = at(path);
    if (item.kind == Kind::Folder)
        item.bytes = directorySize(QFile::encodeName(path).toStdString(), run);
    return item;
}

} // namespace orv
