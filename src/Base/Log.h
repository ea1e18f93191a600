#pragma once

#include <QString>

namespace orv {

/// Writes one plain line to standard error, from any thread. Line breaks in `text` become blanks.
void logLine(QString text);

} // namespace orv
