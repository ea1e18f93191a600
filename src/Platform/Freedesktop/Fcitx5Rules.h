#pragma once

#include <QString>

#include <optional>

/// What Orv reads of fcitx5's answers.
namespace orv::fcitx5 {

/// An input context as fcitx5 describes it.
struct Context {
    QString program; ///< Empty where the window's keys come through the compositor.
    QString frontend; ///< How they come: "wayland" through the compositor's protocol, "dbus" from a toolkit, "xim".
    bool operator==(const Context&) const = default;
};

/// The context that has the focus, by fcitx5's description of them all; none when none has it.
[[nodiscard]] std::optional<Context> focusedContext(const QString& debugInfo);

/// Keyboard layouts are engines too, and the only ones that hand keys on unchanged.
[[nodiscard]] bool composes(const QString& engine);

} // namespace orv::fcitx5
