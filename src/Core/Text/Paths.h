#pragma once

#include <QString>

namespace orv {

/// The name of a file or folder: "app" for "/home/me/app" and for "/home/me/app/". The root is "/".
QString lastPathComponent(const QString& path);

/// The path as it is shown: a leading home folder is written "~".
QString abbreviatingHome(const QString& path);

/// The reverse: a leading "~" becomes the home folder.
QString expandingTilde(const QString& path);

} // namespace orv
