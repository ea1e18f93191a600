#include "Tools/Shared/Submission/SubmissionPanelController.h"

#include "Core/Panels/RegionSelectionController.h"
#include "Core/Panels/ScreenRecording.h"
#include "Tools/Shared/ImageData.h"
#include "Tools/Shared/Submission/SubmissionView.h"

#include <QScopedValueRollback>

namespace orv {

SubmissionPanelController::SubmissionPanelController(const QString& title, const SubmissionForm& form)
    : m_model(form, Service::shared())
    , m_host({
          .title = title,
          .cardSize = {620, form.height},
          .isMovable = form.isMovable,
          .content = [this, title] { return SubmissionView(title, m_model, [this] { addSnip(); }); },
          .onKey = [this](const QKeyEvent& event) { return m_keys.handle(event); },
          .onClose = [this] { m_model.cancel(); },
      })
{
    m_keys = {
        {Qt::Key_S, Modifier::Command, [this] { addSnip(); }},
        {Qt::Key_Return, Modifier::Command, [this] { m_model.submit(); }},
        {Qt::Key_N, Modifier::Command, [this] { m_model.reset(); }},
        {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
    };
    if (form.hasTabs())
        addCategoryKeys();
}

void SubmissionPanelController::addCategoryKeys()
{
    for (int index = 0; index < m_model.form().categories.size(); ++index)
        m_keys.add({Qt::Key_1 + index, Modifier::Command, [this, index] { m_model.select(index); }});
    m_keys.add({Qt::Key_Tab, Modifier::Shift, [this] { m_model.cycleCategory(-1); }});
    m_keys.add({Qt::Key_Tab, Modifier::Any, [this] { m_model.cycleCategory(1); }});
}

void SubmissionPanelController::toggle()
{
    // The draft is out of sight during its snip, and must be there when the panel returns; a hot key pressed during
    // the snip may be read just after it. Another tool's snip leaves this panel free to open.
    const RegionSelectionController& selection = RegionSelectionController::shared();
    if (m_isCapturingSnip || selection.isSelecting() || (m_host.isOpen() && selection.isSelectingOrJustEnded()))
        return;
    if (m_host.isOpen()) {
        m_host.hide();
        return;
    }
    m_model.reset();
    m_host.show();
}

Task<> SubmissionPanelController::addSnip()
{
    RegionSelectionController& selection = RegionSelectionController::shared();
    if (m_isCapturingSnip || !m_model.canAddSnip() || selection.isSelecting() || !ScreenRecording::checkOrRequest())
        co_return;

    const QScopedValueRollback capturing(m_isCapturingSnip, true);
    const PanelHost::Hold away = m_host.stepAside();
    if (const Result<QByteArray> png = co_await selection.begin("Add Snip", "plus.viewfinder")) {
        const auto decode = [bytes = *png] { return thumbnailOf(decodedImage(bytes)); };
        const QImage thumbnail = co_await inBackground(decode);
        m_model.addSnip(*png, thumbnail);
    }
    m_host.panel().positionOnActiveScreen();
}

} // namespace orv
