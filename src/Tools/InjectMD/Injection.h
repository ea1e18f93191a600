#pragma once

#include "Base/Async.h"
#include "Tools/InjectMD/InjectMDSettings.h"

namespace orv {

/// Writes the document into the folder, asking before it replaces anything, and reports in a toast.
Task<> inject(MDDocument document, QString folder);

/// The same, for a folder that the user picks first.
Task<> chooseFolderAndInject(MDDocument document);

} // namespace orv
