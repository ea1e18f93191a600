#pragma once

#include <QString>

/// Where this user's files are.
namespace orv::AppPaths {

/// The folder that holds every application's data: `$XDG_DATA_HOME`.
QString dataHome();

/// Orv's own folder, or a path below it. Nothing is created.
QString data(const QString& relativePath = {});

} // namespace orv::AppPaths
