#include "Tools/GenerateImage/History/DesktopCopy.h"

#include "Base/Log.h"
#include "Base/Result.h"
#include "Core/Text/Strings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

namespace orv {
namespace {

constexpr qsizetype maxSlugCharacters = 40;
constexpr qsizetype maxFileNameBytes = 255;

QString slugOf(QString prompt)
{
    const QRegularExpression neitherWordNorBlank(R"([^\p{L}\p{M}\p{N}\p{Zs}\t])");
    return trimmedOfBlanks(firstCharacters(trimmedOfBlanks(prompt.remove(neitherWordNorBlank)), maxSlugCharacters));
}

QString fileName(QString slug, const QString& ending)
{
    for (; !slug.isEmpty(); slug = trimmedOfBlanks(withoutLastCharacter(slug))) {
        QString name = "Generated Image - " + slug + ending;
        if (name.toUtf8().size() <= maxFileNameBytes)
            return name;
    }
    return "Generated Image" + ending;
}

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymbolicLink();
}

Result<QString> fill(QFile& file, const QByteArray& data)
{
    // A full disk or a network file system may not complain before the data is really written.
    const bool isWritten = file.write(data) == data.size() && ::fsync(file.handle()) == 0;
    if (isWritten)
        return file.fileName();
    const Error error{qt_error_string()};
    file.remove();
    return error;
}

Result<QString> writeNewFile(const QDir& folder, const QByteArray& data, const QString& slug, const QString& extension)
{
    if (!folder.mkpath("."))
        return Error{"Could not create " + folder.path()};
    for (int number = 1;; ++number) {
        const QString counter = number == 1 ? QString() : ' ' + QString::number(number);
        QFile file(folder.filePath(fileName(slug, counter + '.' + extension)));
        if (file.open(QIODevice::NewOnly | QIODevice::Unbuffered))
            return fill(file, data);
        if (!isTaken(file.fileName()))
            return Error{file.errorString()};
    }
}

} // namespace

std::optional<QString> saveToDesktop(const QString& desktop, const QByteArray& data, const QString& prompt,
                                     const QString& fileExtension)
{
    if (desktop.isEmpty())
        return std::nullopt;
    const Result<QString> path = writeNewFile(QDir(desktop), data, slugOf(prompt), fileExtension);
    if (path)
        return *path;
    logLine("GenerateImage Desktop save failed: " + path.error().message);
    return std::nullopt;
}

} // namespace orv
