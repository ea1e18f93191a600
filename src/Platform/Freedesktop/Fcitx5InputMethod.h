#pragma once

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

    /// The program whose input context has the focus, by fcitx5's description of them all; none when none has it.
    [[nodiscard]] static std::optional<QString> focusedProgram(const QString& debugInfo);

private:
    Task<Result<Variant>> call(QByteArray method, Variant arguments = {});
    Task<Result<bool>> isRunning();
    /// Whether a window other than Orv's has the focus in fcitx5, and so gets the keys through it.
    Task<Result<bool>> waitForTheTarget();

    std::shared_ptr<SessionBus> m_bus;
};

} // namespace orv
