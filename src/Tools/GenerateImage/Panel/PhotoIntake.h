#pragma once

#include "Base/LatestRequest.h"
#include "Tools/GenerateImage/Panel/GenerateImageModel.h"
#include "Tools/GenerateImage/Photos/ReferenceImporter.h"

namespace orv {

/// Sees photos into the composer: they are converted in the background, while the user may type on or start over.
class PhotoIntake {
public:
    explicit PhotoIntake(GenerateImageModel& model);

    /// Attaches the photos once they are ready.
    Task<> attach(Task<ReferenceImporter::Photos> import);
    /// Attaches the copied pictures; when there are none, hands the copied text to `insertText`.
    Task<> paste(Clipboard& clipboard, std::function<void(const QString&)> insertText);
    /// Makes the result on show the photo of a new edit.
    Task<> refineResult();

    /// Calls `action` as soon as nothing is on its way, so that Return straight after a paste sends what was pasted.
    void whenSettled(std::function<void()> action);
    /// Forgets whatever is on its way.
    void cancel();

private:
    Run beginImport();
    void endImport();

    GenerateImageModel& m_model;
    LatestRequest m_imports;
    Run m_run = m_imports.begin(); ///< Shared by all imports until the next `cancel`.
    int m_importsUnderWay = 0;
    std::function<void()> m_whenSettled;
};

} // namespace orv
