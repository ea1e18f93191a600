#pragma once

#include "Base/LatestRequest.h"
#include "Platform/Clipboard.h"
#include "Platform/Workspace.h"
#include "Tools/GenerateImage/Panel/GenerateImageModel.h"

namespace orv {

/// What can be done with a finished image: copying it, revealing its file, and bringing it back from the history.
class ResultActions {
public:
    ResultActions(GenerateImageModel& model, Clipboard& clipboard, Workspace& workspace);

    /// Copies the result on show. False when there is none, or when a later copy took its place.
    Task<bool> copy(ImageCopyMode kind);
    void revealSavedFile();
    /// Shows the entry's Desktop copy, or else its thumbnail.
    Task<> openHistoryEntry(GenHistoryEntry entry);

private:
    GenerateImageModel& m_model;
    Clipboard& m_clipboard;
    Workspace& m_workspace;
    LatestRequest m_copying;
    LatestRequest m_opening;
};

} // namespace orv
