#pragma once

#include "Base/Result.h"

#include <array>

/// The templates that come with Orv.
///
/// Their files are in `resources/boilerplates/`, each with ".in" after its name: without that, their `.gitignore`,
/// `AGENTS.md` and `package.json` would be taken for this repository's own.
namespace orv::BuiltInBoilerplates {

/// Their folder names.
inline constexpr std::array all{"Mobile App iOS", "Mobile App Android", "Web App Vite React"};

/// Writes the files of one of them into `folder`.
Result<> write(const QString& folderName, const QString& folder);

} // namespace orv::BuiltInBoilerplates
