#pragma once

#include "Core/Panels/PaletteList.h"
#include "Core/Text/Strings.h"
#include "Tools/FrequentCLIs/CommandStore.h"

namespace orv {

/// The commands that the palette was opened with, filtered by title and by command line.
struct PaletteModel : PaletteList<CLICommand> {
    PaletteModel()
        : PaletteList([](const CLICommand& saved, const QString& query) {
            return containsIgnoringCase(saved.title, query) || containsIgnoringCase(saved.command, query);
        })
    {
    }
};

} // namespace orv
