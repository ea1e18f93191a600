#include "Tools/BulkUpload/ZipArchive.h"

#include "Base/LazyLibrary.h"
#include "Core/Text/Strings.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace orv {
namespace {

// Names stay bytes all the way, so that one which is not UTF-8 can be packed too.
namespace fs = std::filesystem;

Error problemWith(const fs::path& path, const QString& reason)
{
    return {QString("“%1”: %2").arg(QFile::decodeName(path.filename().c_str()), reason)};
}

/// The second "photo.png" becomes "photo-2.png".
fs::path unusedName(const fs::path& name, QSet<QByteArray>& taken)
{
    std::string candidate = name;
    for (int number = 2; taken.contains(candidate.c_str()); ++number)
        candidate = name.stem().string() + '-' + std::to_string(number) + name.extension().string();
    taken.insert(candidate.c_str());
    return candidate;
}

/// The zip library, loaded when the first folder is zipped.
struct ZipLibrary {
    LazyLibrary library{ORV_LIBARCHIVE_SONAME};
    decltype(&::archive_entry_copy_pathname) copyPathname =
        library.function<decltype(::archive_entry_copy_pathname)>("archive_entry_copy_pathname");
    decltype(&::archive_entry_copy_stat) copyStat =
        library.function<decltype(::archive_entry_copy_stat)>("archive_entry_copy_stat");
    decltype(&::archive_entry_copy_symlink) copySymlink =
        library.function<decltype(::archive_entry_copy_symlink)>("archive_entry_copy_symlink");
    decltype(&::archive_entry_free) freeEntry = library.function<decltype(::archive_entry_free)>("archive_entry_free");
    decltype(&::archive_entry_new) newEntry = library.function<decltype(::archive_entry_new)>("archive_entry_new");
    decltype(&::archive_errno) errorNumber = library.function<decltype(::archive_errno)>("archive_errno");
    decltype(&::archive_error_string) errorString =
        library.function<decltype(::archive_error_string)>("archive_error_string");
    decltype(&::archive_write_close) close = library.function<decltype(::archive_write_close)>("archive_write_close");
    decltype(&::archive_write_data) writeData = library.function<decltype(::archive_write_data)>("archive_write_data");
    decltype(&::archive_write_free) freeArchive =
        library.function<decltype(::archive_write_free)>("archive_write_free");
    decltype(&::archive_write_header) writeHeader =
        library.function<decltype(::archive_write_header)>("archive_write_header");
    decltype(&::archive_write_new) newArchive = library.function<decltype(::archive_write_new)>("archive_write_new");
    decltype(&::archive_write_open_filename) openFile =
        library.function<decltype(::archive_write_open_filename)>("archive_write_open_filename");
    decltype(&::archive_write_set_bytes_in_last_block) setBytesInLastBlock =
        library.function<decltype(::archive_write_set_bytes_in_last_block)>("archive_write_set_bytes_in_last_block");
    decltype(&::archive_write_set_bytes_per_block) setBytesPerBlock =
        library.function<decltype(::archive_write_set_bytes_per_block)>("archive_write_set_bytes_per_block");
    decltype(&::archive_write_set_format_zip) setFormatZip =
        library.function<decltype(::archive_write_set_format_zip)>("archive_write_set_format_zip");

    [[nodiscard]] bool isLoaded() const
    {
        return copyPathname && copyStat && copySymlink && freeEntry && newEntry && errorNumber && errorString && close
            && writeData && freeArchive && writeHeader && newArchive && openFile && setBytesInLastBlock
            && setBytesPerBlock && setFormatZip;
    }
};

const ZipLibrary& zip()
{
    static const auto* library = new ZipLibrary;
    return *library;
}

class ZipWriter {
public:
    ZipWriter(fs::path path, Run run)
        : m_path(std::move(path))
        , m_run(std::move(run))
    {
    }

    Result<> write(const QStringList& items)
    {
        zip().setFormatZip(m_archive.get());
        zip().setBytesPerBlock(m_archive.get(), chunkSize);
        zip().setBytesInLastBlock(m_archive.get(), 1);
        if (zip().openFile(m_archive.get(), m_path.c_str()) != ARCHIVE_OK)
            return libraryError();

        QSet<QByteArray> taken;
        for (const QString& item : items) {
            const fs::path source = QFile::encodeName(item).toStdString();
            if (Result<> added = add(source, unusedName(source.filename(), taken), ::stat); !added)
                return added;
        }
        return zip().close(m_archive.get()) == ARCHIVE_OK ? Result<>(Done{}) : libraryError();
    }

private:
    static constexpr int chunkSize = 128 * 1024;
    using Examine = int (*)(const char*, struct stat*);

    Result<> add(const fs::path& source, const fs::path& name, Examine examine)
    {
        if (m_run.cancelled())
            return Error::cancellation();
        struct stat status = {};
        if (examine(source.c_str(), &status) != 0)
            return problemWith(source, qt_error_string(errno));

        switch (status.st_mode & S_IFMT) {
        case S_IFREG: return addFile(source, name, status);
        case S_IFDIR: return addFolder(source, name, status);
        case S_IFLNK: return addLink(source, name, status);
        default: return problemWith(source, "Not a regular file");
        }
    }

    Result<> addFolder(const fs::path& source, const fs::path& name, const struct stat& status)
    {
        std::error_code error;
        // Somebody who drops the temporary folder itself does not mean the growing archive.
        if (fs::equivalent(source, m_path.parent_path(), error))
            return Done{};
        if (Result<> begun = beginEntry(name, status); !begun)
            return begun;

        for (fs::directory_iterator child(source, error); !error && child != end(child); child.increment(error)) {
            if (Result<> added = add(child->path(), name / child->path().filename(), ::lstat); !added)
                return added;
        }
        return error ? problemWith(source, qt_error_string(error.value())) : Result<>(Done{});
    }

    Result<> addLink(const fs::path& source, const fs::path& name, const struct stat& status)
    {
        std::error_code error;
        const fs::path target = fs::read_symlink(source, error);
        return error ? problemWith(source, qt_error_string(error.value())) : beginEntry(name, status, target);
    }

    Result<> addFile(const fs::path& source, const fs::path& name, const struct stat& status)
    {
        // It must not block, in case a FIFO has taken the file's place since it was examined.
        const int file = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (file < 0)
            return problemWith(source, qt_error_string(errno));
        const auto closing = qScopeGuard([file] { ::close(file); });
        if (Result<> begun = beginEntry(name, status); !begun)
            return begun;

        for (off_t left = status.st_size; left > 0;) {
            if (m_run.cancelled())
                return Error::cancellation();
            const ssize_t count = ::read(file, m_chunk.data(), static_cast<size_t>(std::min<off_t>(left, chunkSize)));
            if (count <= 0)
                return problemWith(source, count < 0 ? qt_error_string(errno) : "It changed while it was read");
            if (zip().writeData(m_archive.get(), m_chunk.data(), static_cast<size_t>(count)) != count)
                return libraryError();
            left -= count;
        }
        return Done{};
    }

    Result<> beginEntry(const fs::path& name, const struct stat& status, const fs::path& linkTarget = {})
    {
        const std::unique_ptr<archive_entry, decltype(ZipLibrary::freeEntry)> entry(zip().newEntry(), zip().freeEntry);
        zip().copyStat(entry.get(), &status);
        zip().copyPathname(entry.get(), name.c_str());
        if (!linkTarget.empty())
            zip().copySymlink(entry.get(), linkTarget.c_str());
        return zip().writeHeader(m_archive.get(), entry.get()) >= ARCHIVE_WARN ? Result<>(Done{}) : libraryError();
    }

    [[nodiscard]] Error libraryError() const
    {
        // For a full disk the library's own text is only "Write error".
        const int number = zip().errorNumber(m_archive.get());
        return {number > 0 ? qt_error_string(number) : QString(zip().errorString(m_archive.get()))};
    }

    const fs::path m_path;
    const Run m_run;
    std::unique_ptr<archive, decltype(ZipLibrary::freeArchive)> m_archive{zip().newArchive(), zip().freeArchive};
    std::vector<char> m_chunk = std::vector<char>(chunkSize);
};

} // namespace

Result<> makeZip(const QStringList& items, const QString& archivePath, const Run& run)
{
    if (!zip().isLoaded())
        return Error{QString("Couldn't create the zip: %1 is missing.").arg(ORV_LIBARCHIVE_SONAME)};
    Result<> written = ZipWriter(QFile::encodeName(archivePath).toStdString(), run).write(items);
    if (written || written.error().isCancellation())
        return written;
    return Error{"Couldn't create the zip: " + firstCharacters(written.error().message, 80)};
}

QString archiveName(const QDateTime& now)
{
    return "bulk-" + now.toUTC().toString(Qt::ISODate).remove(':').left(15) + ".zip";
}

} // namespace orv
