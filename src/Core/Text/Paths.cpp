#include "Core/Text/Paths.h"

#include <QDir>

namespace orv {

QString lastPathComponent(const QString& path)
{
    const QString name = path.section('/', -1, -1, QString::SectionSkipEmpty);
    return name.isEmpty() ? path.left(1) : name;
}

QString abbreviatingHome(const QString& path)
{
    const QString home = QDir::homePath();
    return path == home || path.startsWith(home + '/') ? '~' + path.mid(home.size()) : path;
}

QString expandingTilde(const QString& path)
{
    return path == "~" || path.startsWith("~/") ? QDir::homePath() + path.mid(1) : path;
}

} // namespace orv
