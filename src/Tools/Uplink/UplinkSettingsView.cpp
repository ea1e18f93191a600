#include "Tools/Uplink/UplinkSettingsView.h"

#include "Core/Panels/ConnectionTestSection.h"
#include "Core/Panels/SettingsPage.h"
#include "Tools/Shared/ImageSourceSection.h"
#include "Tools/Uplink/UplinkUploader.h"

namespace orv {

View UplinkSettingsView(UplinkSettings& settings, Service& service)
{
    const auto uploadTestImage = [&service] {
        return UplinkUploader::upload(service, ConnectionTest::testImage("uplink-test.png"));
    };
    return Form{
        imageSourceSection(binding(settings, &UplinkChoices::source),
                           "Drag a region on screen; it's captured and uploaded. Requires Screen Recording permission "
                           "(Settings → General → Permissions)."),
        HowItWorks({
            {"doc.on.clipboard", "Choose a source above — a copied image, or a region you draw on screen."},
            {"arrow.up.circle", "Press the shortcut. The image is uploaded to Olvek's image service."},
            {"link", "A shareable link lands on your clipboard — paste it straight into any LLM chat."},
            {"clock.arrow.circlepath", "Links expire automatically after 90 days."},
        }),
        connectionTestSection(uploadTestImage, {}, 1)
            .footer("Images only leave this computer when you press the shortcut — never automatically."),
    }
        .observing(settings);
}

} // namespace orv
