#pragma once

#include "Tools/Shared/Projects/ProjectList.h"
#include "UI/View.h"

namespace orv {

using FolderAction = std::function<void(const ProjectFolder&)>;

/// The body of a palette of projects, grouped by how recently an agent worked in them.
struct ProjectRows {
    FolderAction onSelect;
    /// What stands beside a folder's name, if anything does.
    std::function<View(const ProjectFolder&)> badge;
    /// For a list that has a leading row.
    std::function<View(const Value<bool>& isSelected)> leadingRow;

    [[nodiscard]] View view(const ProjectList& list) const;
};

} // namespace orv
