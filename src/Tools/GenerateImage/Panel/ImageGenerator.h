#pragma once

#include "Core/Panels/ToastContent.h"
#include "Tools/GenerateImage/Client/GenerateImageClient.h"
#include "Tools/GenerateImage/Panel/ResultActions.h"

namespace orv {

/// Turns the prompt in the composer into an image: on show, on the Desktop, in the history and on the clipboard.
class ImageGenerator {
public:
    struct Surroundings {
        Service& service;
        GenerateImageHistory& history;
        Workspace& workspace;
        std::function<QString()> desktopFolder;
        std::function<void(ToastContent)> showToast;
    };

    ImageGenerator(GenerateImageModel& model, ResultActions& results, Surroundings surroundings);

    /// Starts a generation, or shows why the composer is not ready for one.
    Task<> submit();
    /// Gives the prompt back. Whatever the generation still brings reaches neither the panel nor the clipboard.
    void cancel();

private:
    [[nodiscard]] std::optional<QString> objectionTo(const QString& prompt) const;
    [[nodiscard]] GenerateImageClient::Request requestFor(const QString& prompt) const;
    Task<> present(GeneratedImageResult result);

    GenerateImageModel& m_model;
    ResultActions& m_results;
    Surroundings m_surroundings;
    LatestRequest m_generation;
};

} // namespace orv
