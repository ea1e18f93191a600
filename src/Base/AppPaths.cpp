#include "Base/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace orv::AppPaths {

QString dataHome()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString data(const QString& relativePath)
{
    return QDir::cleanPath(dataHome() + "/Orv/" + relativePath);
}

} // namespace orv::AppPaths
