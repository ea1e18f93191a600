#pragma once

#include <QString>

namespace orv {

/// A file's size in decimal units: "Zero KB", "999 bytes", "12 KB", "3.4 MB", "1.25 GB".
QString formattedByteCount(qint64 bytes);

} // namespace orv
