#include "Tools/Boilerplates/FileTree.h"

#include "Core/Storage/Files.h"
#include "Core/Text/Strings.h"
#include "Tools/Boilerplates/Boilerplate.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace orv::FileTree {
namespace {

// Paths stay bytes from here on: a name that is not valid UTF-8 would not survive a QString.
namespace fs = std::filesystem;

/// Only a smaller file is searched for the placeholder. A larger one is streamed in pieces of this size.
constexpr qint64 pieceSize = 1'000'000;

fs::path native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

Error failure(const fs::path& path, const char* participle, const QString& reason)
{
    return {QString("“%1” could not be %2: %3.").arg(QFile::decodeName(path.filename().c_str()), participle, reason)};
}

Error failure(const fs::path& path, const char* participle, int code = errno)
{
    return failure(path, participle, qt_error_string(code));
}

/// What a copy may grant to its group and to others.
mode_t sharedBits(const struct stat& source)
{
    const mode_t others = source.st_mode & S_IRWXO;
    // The copy belongs to the user's own group, whose members may have been mere others to the source.
    const mode_t group = source.st_mode & (source.st_gid == getegid() ? S_IRWXG : others << 3);
    return group | others;
}

class Copier {
public:
    /// Without a project name the copy is verbatim.
    Copier(std::optional<QByteArray> projectName, Run run)
        : m_projectName(std::move(projectName))
        , m_run(std::move(run))
    {
    }

    Result<> copyTree(const fs::path& source, const fs::path& destination) const
    {
        struct stat status {};
        if (stat(source.c_str(), &status) != 0)
            return failure(source, "read");
        // Two names may have become one, and then the folders merge.
        std::error_code error;
        if (mkdir(destination.c_str(), S_IRWXU | sharedBits(status)) != 0) {
            if (const int code = errno; !fs::is_directory(destination, error))
                return failure(source, "copied", code);
        }

        for (fs::directory_iterator entry(source, error), end; !error && entry != end; entry.increment(error)) {
            if (Result<> copied = copyEntry(entry->path(), destination); !copied)
                return copied;
        }
        return error ? Result<>(failure(source, "read", error.value())) : Done{};
    }

private:
    Result<> copyEntry(const fs::path& source, const fs::path& folder) const
    {
        if (m_run.cancelled())
            return Error::cancellation();
        const QByteArray name = source.filename().c_str();
        if (m_projectName && (name == ".DS_Store" || name == Boilerplate::manifestName))
            return Done{};

        const fs::path destination = folder / filledIn(name).toStdString();
        std::error_code error;
        const fs::file_status status = fs::symlink_status(source, error);
        if (fs::is_directory(status))
            return copyTree(source, destination);
        if (m_projectName || !fs::is_symlink(status))
            return copyFile(source, destination);
        fs::copy_symlink(source, destination, error);
        return error ? Result<>(failure(source, "copied", error.value())) : Done{};
    }

    Result<> copyFile(const fs::path& source, const fs::path& destination) const
    {
        struct stat status {};
        if (stat(source.c_str(), &status) != 0)
            return failure(source, "read");
        if (!S_ISREG(status.st_mode))
            return failure(source, "copied", "It is not a regular file");

        QFile in;
        if (!open(in, source, O_RDONLY | O_NONBLOCK))
            return failure(source, "read");
        QFile out;
        unlink(destination.c_str());
        const mode_t newFileMode = S_IRUSR | S_IWUSR | (sharedBits(status) & ~executeBits);
        if (!open(out, destination, O_WRONLY | O_CREAT | O_EXCL, newFileMode))
            return failure(source, "copied");
        if (Result<> poured = pour(in, out, source); !poured)
            return poured;

        if (!m_projectName || (status.st_mode & executeBits))
            fchmod(out.handle(), (status.st_mode & S_IRWXU) | sharedBits(status));
        return Done{};
    }

    Result<> pour(QFile& in, QFile& out, const fs::path& source) const
    {
        const bool mayBeText = in.size() < pieceSize;
        while (!m_run.cancelled()) {
            QByteArray piece = mayBeText ? in.readAll() : in.read(pieceSize);
            if (in.error() != QFileDevice::NoError)
                return failure(source, "read", in.errorString());
            if (piece.isEmpty())
                return Done{};
            if (mayBeText && piece.contains(Boilerplate::placeholder) && fromStrictUtf8(piece))
                piece = filledIn(piece);
            if (out.write(piece) != piece.size())
                return failure(source, "copied", out.errorString());
        }
        return Error::cancellation();
    }

    [[nodiscard]] QByteArray filledIn(QByteArray bytes) const
    {
        return m_projectName ? bytes.replace(Boilerplate::placeholder, *m_projectName) : bytes;
    }

    static bool open(QFile& file, const fs::path& path, int flags, mode_t mode = 0)
    {
        const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, mode);
        const auto direction = flags & O_WRONLY ? QIODevice::WriteOnly : QIODevice::ReadOnly;
        return descriptor >= 0 && file.open(descriptor, direction | QIODevice::Unbuffered, QFile::AutoCloseHandle);
    }

    static constexpr mode_t executeBits = S_IXUSR | S_IXGRP | S_IXOTH;

    std::optional<QByteArray> m_projectName;
    Run m_run;
};

/// Whether `path`, which need not exist, is `folder` or lies below it once links are resolved.
bool contains(const QString& folder, const QString& path)
{
    std::error_code error;
    const fs::path outer = fs::canonical(native(folder), error);
    const fs::path inner = fs::weakly_canonical(native(path), error);
    return !outer.empty() && std::ranges::mismatch(outer, inner).in1 == outer.end();
}

Result<> copyWith(const Copier& copier, const QString& source, const QString& destination)
{
    if (contains(source, destination))
        return Error{QString("“%1” cannot be copied into itself.").arg(QFileInfo(source).fileName())};
    if (Result<> created = create(QFileInfo(destination).path()); !created)
        return created;
    return copier.copyTree(native(source), native(destination));
}

} // namespace

Result<> copy(const QString& source, const QString& destination, const Run& run)
{
    return copyWith(Copier(std::nullopt, run), source, destination);
}

Result<> instantiate(const QString& source, const QString& destination, const QString& projectName, const Run& run)
{
    return copyWith(Copier(projectName.toUtf8(), run), source, destination);
}

Result<> create(const QString& folder)
{
    std::error_code error;
    fs::create_directories(native(folder), error);
    return error ? Result<>(failure(native(folder), "created", error.value())) : Done{};
}

Result<> move(const QString& source, const QString& destination)
{
    // rename() alone would replace an empty folder.
    if (isOccupied(destination))
        return failure(native(destination), "created", EEXIST);
    std::error_code error;
    fs::rename(native(source), native(destination), error);
    return error ? Result<>(failure(native(destination), "created", error.value())) : Done{};
}

void remove(const QString& path)
{
    std::error_code ignored;
    fs::remove_all(native(path), ignored);
}

} // namespace orv::FileTree
