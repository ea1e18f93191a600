#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/GenerateImage/Panel/ImageGenerator.h"
#include "Tools/GenerateImage/Panel/PhotoIntake.h"
#include "Tools/GenerateImage/Panel/ReferencePhotoSources.h"

namespace orv {

/// Owns the generation panel, and does for its keys and views whatever takes more than the model.
class GenerateImagePanelController {
public:
    GenerateImagePanelController();

    GenerateImageModel& model() { return m_model; }
    ResultActions& results() { return m_results; }
    PhotoIntake& photos() { return m_photos; }
    ReferencePhotoSources& sources() { return m_sources; }

    /// Closes the panel, or opens it afresh on the model chooser.
    void toggle();
    /// Closes it, back to the launcher if the user came from there.
    void close() { m_host.goBack(); }

    void submit();
    /// Abandons what is under way for an empty composer.
    void startNew();
    /// Abandons what is under way for the model chooser, and keeps the prompt.
    void backToModels();

private:
    [[nodiscard]] PanelHost::Options hostOptions();
    [[nodiscard]] QSize cardSize() const;
    void cancelWork();

    GenerateImageModel m_model;
    ResultActions m_results;
    PhotoIntake m_photos;
    ImageGenerator m_generator;
    PanelHost m_host;
    ReferencePhotoSources m_sources;
};

} // namespace orv
