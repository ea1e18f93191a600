#pragma once

#include "Base/Observable.h"
#include "Core/Panels/ToastContent.h"
#include "UI/View.h"

#include <QDeadlineTimer>

namespace orv {

/// The toast on display, and how long it has left.
class ToastModel : public Observable {
public:
    void present(ToastContent content, std::chrono::milliseconds duration);

    [[nodiscard]] const ToastContent& content() const { return m_content; }
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }
    [[nodiscard]] std::chrono::milliseconds remaining() const
    {
        return std::chrono::milliseconds(m_end.remainingTime());
    }
    [[nodiscard]] bool showsCountdown() const;

private:
    ToastContent m_content;
    std::chrono::milliseconds m_duration{0};
    QDeadlineTimer m_end;
};

/// How one toast turns into the next.
inline constexpr Motion toastMorph = Motion::spring(0.36, 0.82);

View ToastView(const ToastModel& model, const Action& onClose);

} // namespace orv
