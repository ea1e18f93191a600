#pragma once

#include <QString>

#include <optional>

namespace orv {

/// What a project is written in, as far as the names at its top level tell.
enum class ProjectKind {
    Swift,
    JavaScript,
    TypeScript,
    Python,
    Rust,
    Go,
    Ruby,
    Java,
    Kotlin,
    Php,
    Elixir,
    Dotnet,
    Cpp,
    Web,
    Docker,
    Folder,
};

/// Lists the folder once, on any thread. One that matches nothing or cannot be listed is a plain `Folder`.
ProjectKind detectProjectKind(const QString& path);

/// The artwork of the kind's badge. A plain folder has none.
std::optional<QString> deviconAsset(ProjectKind kind);

} // namespace orv
