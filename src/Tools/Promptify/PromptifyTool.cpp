#include "Tools/Promptify/PromptifyTool.h"

#include "Core/Panels/ToastController.h"
#include "Core/Storage/AppPreferences.h"
#include "Platform/Desktop.h"
#include "Tools/Promptify/PromptifyClient.h"
#include "Tools/Promptify/PromptifySettings.h"
#include "Tools/Promptify/PromptifySettingsView.h"
#include "Tools/Shared/ImageData.h"
#include "Tools/Shared/TakeImage.h"
#include "Tools/Shared/WorkToasts.h"

namespace orv {

PromptifyTool::PromptifyTool()
    : Tool({.id = "promptify",
            .name = "Image to Prompt",
            .icon = "wand.and.stars",
            .defaultHotkey = Hotkey::controlAlt("P"),
            .requiresNetwork = true})
{
}

QWidget* PromptifyTool::makeSettingsView()
{
    return PromptifySettingsView(*this, PromptifySettings::shared());
}

void PromptifyTool::activate()
{
    chooseStyleAndProcess();
}

Task<> PromptifyTool::chooseStyleAndProcess()
{
    const PromptifySettings& settings = PromptifySettings::shared();
    const std::optional<ClipboardImage> image = co_await takeImage(settings->source, *this);
    if (!image)
        co_return;

    std::optional<PromptMode> mode = modeOf(settings->style);
    if (!mode)
        mode = co_await m_stylePicker.choose();
    if (mode)
        co_await process(*image, *mode);
}

Task<> PromptifyTool::process(ClipboardImage image, PromptMode mode)
{
    const Run run = m_latest.begin();
    WorkToasts::showProgress("wand.and.stars", "Generating " + titleOf(mode).toLower() + " prompt…", 180s);

    const auto shrink = [data = image.data] { return thumbnailOf(decodedImage(data)); };
    Task<QImage> shrinking = inBackground(shrink);
    const Result<QString> prompt = co_await PromptifyClient::reverseEngineer(Service::shared(), image, mode, run);
    const QImage thumbnail = co_await shrinking;
    if (run.cancelled())
        co_return;
    if (!prompt) {
        WorkToasts::showFailure("Image to Prompt failed", prompt.error());
        co_return;
    }

    ToastController::shared().dismiss();
    if (AppPreferences::shared()->soundOnComplete)
        Desktop::shared().workspace->play(Workspace::Sound::Complete);
    if (!m_result)
        m_result.emplace(*Desktop::shared().clipboard);
    m_result->show({.prompt = *prompt, .sourceImage = thumbnail, .styleLabel = titleOf(mode)});
}

} // namespace orv
