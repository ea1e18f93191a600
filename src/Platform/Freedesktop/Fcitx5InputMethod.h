#pragma once

#include "Platform/Freedesktop/Fcitx5Rules.h"
#include "Platform/Freedesktop/SessionBus.h"
#include "Platform/InputMethodFramework.h"

namespace orv {

/// fcitx5, through its controller on the session bus. Its engine belongs to each window: the controller acts on the
/// one that last had the focus, so each call first waits until that is no longer one of Orv's own.
class Fcitx5InputMethod : public InputMethodFramework {
public:
    explicit Fcitx5InputMethod(std::shared_ptr<SessionBus> bus);

    Task<Result<std::optional<State>>> state() override;
    Task<Result<>> stepAside() override;
    Task<Result<>> restore(State state) override;

    /// Waits, at most `limit`, until fcitx5 serves the window of Orv's that is about to take the focus. Qt's module
    /// asks for a window's input context only then, and lets keys through uncomposed until the answer is in.
    Task<> waitUntilServing(quint64 window, std::chrono::milliseconds limit);

private:
    Task<Result<Variant>> call(QByteArray method, Variant arguments = {});
    Task<Result<bool>> isRunning();
    /// The context of the window other than Orv's that has the focus in fcitx5, and so gets the keys through it; none
    /// where no such window has it.
    Task<Result<std::optional<fcitx5::Context>>> waitForTheTarget();
    [[nodiscard]] static QStringList ownNames();

    std::shared_ptr<SessionBus> m_bus;
    /// The contexts of the windows of Orv's that have been waited for: it keeps its windows, once made.
    QHash<quint64, QString> m_contextOfWindow;
};

} // namespace orv
