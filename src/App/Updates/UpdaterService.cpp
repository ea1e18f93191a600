#include "App/Updates/UpdaterService.h"

#include "App/Updates/UpdateView.h"
#include "Base/BuildSettings.h"
#include "Core/Panels/KeptWindow.h"
#include "Core/Service/Loader.h"
#include "Core/Storage/UserDefaults.h"
#include "Platform/Desktop.h"

namespace orv::UpdaterService {

namespace {

KeptWindow& window()
{
    static auto* window = new KeptWindow({
        .title = "Software Update",
        .size = {460, 176},
        .content = [] { return UpdateView(controller(), [] { UpdaterService::window().hide(); }); },
    });
    return *window;
}

} // namespace

Updater& controller()
{
    static auto* updater = new Updater(
        {
            .version = BuildSettings::version(),
            .feed = BuildSettings::updateFeed.value().trimmed(),
            .publicKey = BuildSettings::updatePublicKey.value().trimmed(),
            .installation = {QCoreApplication::applicationFilePath()},
        },
        userDefaults(), Loader::shared(), *Desktop::shared().workspace);
    return *updater;
}

void checkForUpdates()
{
    controller().check();
    window().show();
}

} // namespace orv::UpdaterService
