#pragma once

#include <QString>

#include <optional>

namespace orv {

/// The shell command with `%path` and `%arg` replaced by the folder, and `%script` by the script if there is one.
/// Whatever a folder's name holds, and whatever quotes stand around a placeholder, the name is never run.
QString expandCommandTemplate(const QString& commandTemplate, const QString& folder,
                              const std::optional<QString>& script = std::nullopt);

/// The form of a template that runs `%script`. Only a terminal has one, so only a terminal can start an agent.
std::optional<QString> scriptedTemplate(const QString& commandTemplate);

} // namespace orv
