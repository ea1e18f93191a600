#include "Core/Panels/ToastController.h"

#include "Core/Panels/ToastPanel.h"
#include "Core/Storage/AppPreferences.h"
#include "Platform/Desktop.h"

namespace orv {

ToastController::ToastController()
    : m_model(std::make_unique<ToastModel>())
{
    m_dismissal.setSingleShot(true);
    m_dismissal.setTimerType(Qt::PreciseTimer);
    m_dismissal.callOnTimeout(&m_dismissal, [this] { dismiss(); });
    m_exit.setSingleShot(true);
    m_exit.callOnTimeout(&m_exit, [this] { m_panel->hide(); });
}

ToastController::~ToastController() = default;

ToastController& ToastController::shared()
{
    static auto* controller = new ToastController;
    return *controller;
}

void ToastController::show(ToastContent content, std::chrono::milliseconds duration)
{
    if (content.completes && AppPreferences::shared()->soundOnComplete)
        Desktop::shared().workspace->play(Workspace::Sound::Complete);

    duration = std::clamp<std::chrono::milliseconds>(duration, 1s, 1h);
    m_model->present(std::move(content), duration);
    if (!m_panel)
        m_panel = std::make_unique<ToastPanel>(*m_model, [this] { dismiss(); });
    // A card that is on its way out turns round.
    m_exit.stop();
    m_panel->enter();
    m_dismissal.start(duration);
}

void ToastController::dismiss(Exit exit)
{
    m_dismissal.stop();
    if (!m_panel || !m_panel->isVisible())
        return;
    if (exit == Exit::AtOnce) {
        m_exit.stop();
        m_panel->hide();
    } else if (!m_exit.isActive()) {
        m_exit.start(m_panel->leave());
    }
}

std::optional<ToastContent> ToastController::current() const
{
    return m_dismissal.isActive() ? std::optional(m_model->content()) : std::nullopt;
}

} // namespace orv
