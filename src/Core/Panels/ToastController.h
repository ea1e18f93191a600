#pragma once

#include "Base/Async.h"
#include "Core/Panels/ToastContent.h"

namespace orv {

/// Orv's one toast, at the top of the screen under the pointer. A new one replaces the old one in place.
class ToastController {
public:
    enum class Exit { Animated, AtOnce };

    static ToastController& shared();

    void show(ToastContent content, std::chrono::milliseconds duration);
    void dismiss(Exit exit = Exit::Animated);

    /// The toast on display, unless it is leaving.
    [[nodiscard]] const std::optional<ToastContent>& current() const { return m_current; }

private:
    std::optional<ToastContent> m_current;
};

} // namespace orv
