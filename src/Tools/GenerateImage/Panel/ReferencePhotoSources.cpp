#include "Tools/GenerateImage/Panel/ReferencePhotoSources.h"

#include "Core/Panels/RegionSelectionController.h"
#include "Platform/Desktop.h"
#include "Tools/Shared/ImageData.h"
#include "UI/Windows/FileChooser.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScopedValueRollback>

namespace orv {
namespace {

FileChooser photoChooser()
{
    return {.kind = FileChooser::Kind::Files,
            .title = "Choose the photo(s) you want to edit",
            .prompt = "Add",
            .filter = imageFileFilter()};
}

} // namespace

ReferencePhotoSources::ReferencePhotoSources(GenerateImageModel& model, PhotoIntake& intake, PanelHost& host)
    : m_model(model)
    , m_intake(intake)
    , m_host(host)
{
}

Task<> ReferencePhotoSources::choose()
{
    if (m_model.isGenerating() || m_isAsking)
        co_return;
    const QScopedValueRollback asking(m_isAsking, true);
    const PanelHost::Hold hold = m_host.stayUp();
    const FileChooser chooser = photoChooser();
    const QStringList paths = co_await choosePaths(chooser, &m_host.panel());
    if (m_host.isOpen())
        m_intake.attach(ReferenceImporter::fromFiles(paths));
}

Task<> ReferencePhotoSources::snip()
{
    if (m_model.isGenerating() || m_isAsking)
        co_return;
    if (Permissions& permissions = *Desktop::shared().permissions;
        !permissions.isGranted(Permission::ScreenRecording)) {
        permissions.request(Permission::ScreenRecording);
        m_model.showError("Snipping needs the Screen Recording permission — grant it in Settings → General → "
                          "Permissions, then relaunch Orv.");
        co_return;
    }
    const QScopedValueRollback asking(m_isAsking, true);
    const PanelHost::Hold hold = m_host.stepAside();
    const Result<QByteArray> png =
        co_await RegionSelectionController::shared().begin("Edit this snip", "wand.and.stars");
    if (png && m_host.isOpen())
        m_intake.attach(ReferenceImporter::fromData(*png));
}

void ReferencePhotoSources::paste()
{
    m_intake.paste(*Desktop::shared().clipboard, [this](const QString& text) {
        // As composed input it replaces the selection, and can be undone like any other paste.
        QInputMethodEvent input;
        input.setCommitString(text);
        if (QWidget* field = m_host.panel().focusWidget())
            QCoreApplication::sendEvent(field, &input);
    });
}

bool ReferencePhotoSources::acceptsDrop(const QMimeData& data) const
{
    return !m_model.isGenerating() && !ReferenceImporter::usableFormats(data.formats()).isEmpty();
}

void ReferencePhotoSources::drop(const QMimeData& data)
{
    if (m_model.isChoosingModel())
        m_model.confirmChosenModel(m_model.highlightedModel());
    Clipboard::Content content;
    for (const QString& format : ReferenceImporter::usableFormats(data.formats()))
        content.insert(format, data.data(format));
    m_intake.attach(ReferenceImporter::fromContent(content));
    m_host.show();
}

} // namespace orv
