#pragma once

#include "Base/Async.h"
#include "Core/Panels/ToastContent.h"

#include <QTimer>

namespace orv {

class ToastModel;
class ToastPanel;

/// Orv's one toast, at the top of the screen under the pointer. A new one replaces the old one in place.
class ToastController {
public:
    enum class Exit { Animated, AtOnce };

    ToastController();
    ~ToastController();
    static ToastController& shared();

    /// A duration under a second or over an hour is clamped.
    void show(ToastContent content, std::chrono::milliseconds duration);
    void dismiss(Exit exit = Exit::Animated);

    /// The toast on display, unless it is leaving.
    [[nodiscard]] std::optional<ToastContent> current() const;

private:
    std::unique_ptr<ToastModel> m_model;
    std::unique_ptr<ToastPanel> m_panel;
    QTimer m_dismissal;
    QTimer m_exit;
};

} // namespace orv
