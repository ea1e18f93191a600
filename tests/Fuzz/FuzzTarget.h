#pragma once

#include "Support/Testing.h"

#include <QDir>

#include <functional>
#include <map>

namespace orv {

/// Feeds arbitrary bytes to one reader of outside data, and uses what it read as the program would. It finds a fault
/// by crashing or by a failed expectation. Define one at namespace scope, with its seeds in `Corpus/<name>/`.
struct FuzzTarget {
    using Body = std::function<void(const QByteArray& input)>;

    FuzzTarget(const char* name, Body body) { all().emplace(name, std::move(body)); }

    static std::map<std::string, Body>& all()
    {
        static std::map<std::string, Body> targets;
        return targets;
    }
};

/// For a reader that wants a file: puts the bytes at that path of an otherwise empty folder.
inline QString asFile(const QByteArray& bytes, const QString& relativePath = "input")
{
    QDir folder(QDir::home().filePath("fuzz"));
    folder.removeRecursively();
    writeFile(folder.filePath(relativePath), bytes);
    return folder.filePath(relativePath);
}

} // namespace orv
