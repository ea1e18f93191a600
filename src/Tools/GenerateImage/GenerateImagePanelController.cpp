#include "Tools/GenerateImage/GenerateImagePanelController.h"

#include "Core/Panels/RegionSelectionController.h"
#include "Core/Panels/ToastController.h"
#include "Core/Storage/AppPreferences.h"
#include "Platform/Desktop.h"
#include "Tools/GenerateImage/GenerateImageKeys.h"
#include "Tools/GenerateImage/Views/GenerateImageView.h"
#include "Tools/Shared/ImageData.h"
#include "UI/Windows/FileChooser.h"

#include <QMimeData>
#include <QScopedValueRollback>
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

FileChooser photoChooser()
{
    return {.kind = FileChooser::Kind::Files,
            .title = "Choose the photo(s) you want to edit",
            .prompt = "Add",
            .filter = imageFileFilter()};
}

} // namespace

GenerateImagePanelController::GenerateImagePanelController()
    : m_model(GenerateImageSettings::shared(), GenerateImageHistory::shared())
    , m_results(m_model, *Desktop::shared().clipboard, *Desktop::shared().workspace)
    , m_photos(m_model)
    , m_generator(m_model, m_results, sharedSurroundings())
    , m_host(hostOptions())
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

Task<> GenerateImagePanelController::choosePhotos()
{
    if (m_model.isGenerating() || m_isAskingForPhotos)
        co_return;
    const QScopedValueRollback asking(m_isAskingForPhotos, true);
    const PanelHost::Hold hold = m_host.stayUp();
    const FileChooser chooser = photoChooser();
    const QStringList paths = co_await choosePaths(chooser, &m_host.panel());
    if (m_host.isOpen())
        m_photos.attach(ReferenceImporter::fromFiles(paths));
}

Task<> GenerateImagePanelController::snipReference()
{
    if (m_model.isGenerating() || m_isAskingForPhotos)
        co_return;
    if (Permissions& permissions = *Desktop::shared().permissions;
        !permissions.isGranted(Permission::ScreenRecording)) {
        permissions.request(Permission::ScreenRecording);
        m_model.showError("Snipping needs the Screen Recording permission — grant it in Settings → General → "
                          "Permissions, then relaunch Orv.");
        co_return;
    }
    const QScopedValueRollback asking(m_isAskingForPhotos, true);
    const PanelHost::Hold hold = m_host.stepAside();
    const Result<QByteArray> png =
        co_await RegionSelectionController::shared().begin("Edit this snip", "wand.and.stars");
    if (png && m_host.isOpen())
        m_photos.attach(ReferenceImporter::fromData(*png));
}

void GenerateImagePanelController::paste()
{
    m_photos.paste(*Desktop::shared().clipboard, [this](const QString& text) {
        // As composed input it replaces the selection, and can be undone like any other paste.
        QInputMethodEvent input;
        input.setCommitString(text);
        if (QWidget* field = m_host.panel().focusWidget())
            QCoreApplication::sendEvent(field, &input);
    });
}

bool GenerateImagePanelController::acceptsDrop(const QMimeData& data) const
{
    return !m_model.isGenerating() && !ReferenceImporter::usableFormats(data.formats()).isEmpty();
}

void GenerateImagePanelController::handleDrop(const QMimeData& data)
{
    if (m_model.isChoosingModel())
        m_model.confirmChosenModel(m_model.highlightedModel());
    Clipboard::Content content;
    for (const QString& format : ReferenceImporter::usableFormats(data.formats()))
        content.insert(format, data.data(format));
    m_photos.attach(ReferenceImporter::fromContent(content));
    m_host.show();
}

} // namespace orv
