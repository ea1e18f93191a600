#include "Tools/BulkUpload/BulkUploadPanelController.h"

#include "Platform/Desktop.h"
#include "Tools/BulkUpload/BulkUploadView.h"
#include "Tools/Shared/WorkToasts.h"

#include <QGuiApplication>

namespace orv {

BulkUploadPanelController::BulkUploadPanelController()
    : m_model(Service::shared())
    , m_copier(*Desktop::shared().clipboard)
    , m_keys(keys())
    , m_host({
          .title = "File Drop",
          .cardSize = {520, 420},
          .isMovable = true,
          .originKey = "fileDrop",
          .onFocusLoss = PanelHost::OnFocusLoss::Stay,
          .content = [this] { return content(); },
          .onKey = [this](const QKeyEvent& event) { return m_keys.handle(event); },
          .onClose = [this] { reset(); },
      })
{
    QObject::connect(&m_model, &BulkUploadModel::uploaded, &m_host,
                     [](const QString& link) { WorkToasts::deliverLink(link, "Archive link copied to clipboard"); });
    // The user comes back from the file manager, where a listed file may have been deleted or replaced.
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &m_host, [this](const QWindow* window) {
        if (m_host.isOpen() && window && window == m_host.panel().windowHandle())
            m_model.lookAgain();
    });
}

void BulkUploadPanelController::toggle()
{
    m_host.toggle();
}

View BulkUploadPanelController::content()
{
    const auto drop = [this](const QStringList& paths) {
        m_model.add(paths);
        m_host.show(); // The file manager has the keyboard.
    };
    return BulkUploadView(m_model, m_copier,
                          {.drop = drop,
                           .copyResult = [this] { copyResult(); },
                           .reset = [this] { reset(); },
                           .close = [this] { m_host.hide(); }});
}

KeyTable BulkUploadPanelController::keys()
{
    using Phase = BulkUploadModel::Phase;
    const auto isCollecting = [this] { return m_model.isCollecting(); };
    const auto isDone = [this] { return m_model.phase() == Phase::Done; };
    const auto hasFailed = [this] { return m_model.phase() == Phase::Failed; };

    const auto upload = [this] { m_model.upload(); };
    const auto remove = [this] { m_model.removeSelected(); };
    const auto switchButton = [this] { m_model.switchResultButton(); };
    const auto pressButton = [this] {
        m_model.resultButton() == BulkUploadModel::ResultButton::CopyLink ? copyResult() : reset();
    };
    return {
        {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
        {Qt::Key_Return, Modifier::Any, upload, isCollecting},
        {Qt::Key_Up, Modifier::Any, [this] { m_model.moveSelection(-1); }, isCollecting},
        {Qt::Key_Down, Modifier::Any, [this] { m_model.moveSelection(1); }, isCollecting},
        {Qt::Key_Backspace, Modifier::Any, remove, isCollecting},
        {Qt::Key_Delete, Modifier::Any, remove, isCollecting},
        {Qt::Key_Return, Modifier::Any, upload, hasFailed},
        {Qt::Key_Return, Modifier::Any, pressButton, isDone},
        {Qt::Key_Tab, Modifier::Any, switchButton, isDone},
        {Qt::Key_Left, Modifier::Any, switchButton, isDone},
        {Qt::Key_Right, Modifier::Any, switchButton, isDone},
    };
}

void BulkUploadPanelController::copyResult()
{
    m_copier.copy(m_model.link());
}

void BulkUploadPanelController::reset()
{
    m_model.reset();
    m_copier.reset();
}

} // namespace orv
