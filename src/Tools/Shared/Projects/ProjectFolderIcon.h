#pragma once

#include "Tools/Shared/Projects/ProjectKind.h"
#include "UI/View.h"

namespace orv {

/// A blue folder with the badge of its kind at the lower right. The view is a little larger than `size`, for the
/// badge's overhang and shadow.
View ProjectFolderIcon(ProjectKind kind, int size);

} // namespace orv
