#include "Core/Panels/ToastController.h"

namespace orv {

ToastController& ToastController::shared()
{
    static auto* controller = new ToastController;
    return *controller;
}

void ToastController::show(ToastContent content, std::chrono::milliseconds)
{
    m_current = std::move(content);
}

void ToastController::dismiss(Exit)
{
    m_current.reset();
}

} // namespace orv
