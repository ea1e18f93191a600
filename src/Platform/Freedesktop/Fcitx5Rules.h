#pragma once

#include <QStringList>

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

/// The id of the context that has the focus, if it is one of `programs`' and its program has told fcitx5 what it can
/// do, which Qt's module does once it has the answer to its request for the context; empty otherwise.
[[nodiscard]] QString focusedReadyContext(const QString& debugInfo, const QStringList& programs);

/// Keyboard layouts are engines too, and the only ones that hand keys on unchanged.
[[nodiscard]] bool composes(const QString& engine);

} // namespace orv::fcitx5
