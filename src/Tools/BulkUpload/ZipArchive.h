#pragma once

#include "Base/LatestRequest.h"
#include "Base/Result.h"

#include <QDateTime>
#include <QStringList>

namespace orv {

/// Packs files and folders into a new zip file, straight from where they are. It blocks: run it in the background.
///
/// The items lie at the archive's top level, numbered where their names clash. An item that is a link is followed;
/// links inside folders are stored as links. A FIFO, socket or device is an error.
Result<> makeZip(const QStringList& items, const QString& archivePath, const Run& run = {});

/// Such as "bulk-2025-01-02T0304.zip", in UTC.
QString archiveName(const QDateTime& now);

} // namespace orv
