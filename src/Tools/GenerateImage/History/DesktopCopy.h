#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv {

/// Writes `data` to a new file in the `desktop` folder, named after the prompt, and answers with its path.
///
/// It never replaces a file or writes through a link. A failure is logged and leaves nothing behind. It blocks, so
/// it belongs on a pool thread.
std::optional<QString> saveToDesktop(const QString& desktop, const QByteArray& data, const QString& prompt,
                                     const QString& fileExtension);

} // namespace orv
