#pragma once

#include "Core/Panels/PaletteList.h"
#include "Tools/Shared/Projects/ProjectFolder.h"

namespace orv {

/// The recent project folders as a palette lists them, filtered by name and by path.
class ProjectList : public PaletteList<ProjectFolder> {
public:
    explicit ProjectList(Options options = {})
        : PaletteList(&ProjectFolder::matches, options)
    {
    }

    Task<> scan(const SessionSources& sources)
    {
        return load([sources] { return ProjectFolders::recent(sources); });
    }
};

} // namespace orv
