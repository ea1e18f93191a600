#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/GenerateImage/Panel/PhotoIntake.h"

class QMimeData;

namespace orv {

/// The four ways in which reference photos come to the panel: the file chooser, a snip of the screen, a paste and a
/// drop. Each hands what it gets to the intake, and keeps the panel up while the user is busy elsewhere.
class ReferencePhotoSources {
public:
    ReferencePhotoSources(GenerateImageModel& model, PhotoIntake& intake, PanelHost& host);

    Task<> choose();
    Task<> snip();
    /// The copied pictures, or else the copied text into the focused field.
    void paste();
    [[nodiscard]] bool acceptsDrop(const QMimeData& data) const;
    void drop(const QMimeData& data);

private:
    GenerateImageModel& m_model;
    PhotoIntake& m_intake;
    PanelHost& m_host;
    bool m_isAsking = false; ///< The file chooser or the snip has the screen.
};

} // namespace orv
