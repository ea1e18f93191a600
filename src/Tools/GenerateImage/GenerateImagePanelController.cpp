#include "Tools/GenerateImage/GenerateImagePanelController.h"

#include "Core/Panels/RegionSelectionController.h"
#include "Core/Panels/ToastController.h"
#include "Core/Storage/AppPreferences.h"
#include "Platform/Desktop.h"
#include "Tools/GenerateImage/GenerateImageKeys.h"
#include "Tools/GenerateImage/Views/GenerateImageView.h"

#include <QStandardPaths>

namespace orv {
namespace {

constexpr int cardWidth = 620;

ImageGenerator::Surroundings sharedSurroundings()
{
    return {
        .service = Service::shared(),
        .history = GenerateImageHistory::shared(),
        .workspace = *Desktop::shared().workspace,
        .desktopFolder = [] { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); },
        .showToast =
            [](ToastContent toast) {
                ToastController::shared().show(std::move(toast), AppPreferences::shared().toastDuration());
            },
    };
}

} // namespace

GenerateImagePanelController::GenerateImagePanelController()
    : m_model(GenerateImageSettings::shared(), GenerateImageHistory::shared())
    , m_results(m_model, *Desktop::shared().clipboard, *Desktop::shared().workspace)
    , m_photos(m_model)
    , m_generator(m_model, m_results, sharedSurroundings())
    , m_host(hostOptions())
    , m_sources(m_model, m_photos, m_host)
{
    QObject::connect(&m_model, &Observable::changed, &m_host, [this] { m_host.animateCardSize(cardSize()); });
}

PanelHost::Options GenerateImagePanelController::hostOptions()
{
    return {
        .title = "Generate Image",
        .cardSize = cardSize(),
        .isMovable = true,
        .onFocusLoss = PanelHost::OnFocusLoss::CloseUnlessDraggedOnto,
        .staysWithoutFocus = [this] { return m_model.isGenerating() || m_model.result(); },
        .content = [this] { return GenerateImageView(*this); },
        .onKey = [this](const QKeyEvent& event) { return generateImageKeys(*this).handle(event); },
        .onClose =
            [this] {
                cancelWork();
                m_model.startOver(); // Also lets go of the photos and the result, which are large.
            },
    };
}

QSize GenerateImagePanelController::cardSize() const
{
    return {cardWidth, m_model.stageHeight()};
}

void GenerateImagePanelController::toggle()
{
    // A snip steps aside without closing, and the hot key would close the panel with the user's prompt.
    if (m_host.isOpen() && RegionSelectionController::shared().isSelectingOrJustEnded())
        return;
    m_host.toggle([this] { m_model.startOver(); });
}

void GenerateImagePanelController::submit()
{
    m_photos.whenSettled([this] { m_generator.submit(); });
}

void GenerateImagePanelController::startNew()
{
    cancelWork();
    m_model.reset();
}

void GenerateImagePanelController::backToModels()
{
    cancelWork();
    m_model.beginChoosingModel();
    m_host.setCardSize(cardSize());
    m_host.panel().positionOnActiveScreen();
}

void GenerateImagePanelController::cancelWork()
{
    m_photos.cancel();
    m_generator.cancel();
}

} // namespace orv
