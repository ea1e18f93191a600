#pragma once

#include "Base/Result.h"

#include <QByteArray>
#include <QString>

namespace orv {

/// Whether anything is there, be it a link that leads nowhere.
bool isOccupied(const QString& path);

/// The whole of a regular file, also through a link. A FIFO or device is an error, never an endless read.
Result<QByteArray> readRegularFile(const QString& path);

/// Creates the folder, then replaces the file in one step: a crash or a full disk leaves the old contents.
/// It writes through a symbolic link, so a settings file that is linked elsewhere stays linked.
Result<> writeAtomically(const QString& path, const QByteArray& bytes);

} // namespace orv
