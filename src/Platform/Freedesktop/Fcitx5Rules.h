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

/// The ids of the contexts of `programs` whose program has told fcitx5 what it can do, which Qt's module does once it
/// has the answer to its request for the context. A window of Orv's that shows no field leaves its context unfocused.
[[nodiscard]] QStringList readyContexts(const QString& debugInfo, const QStringList& programs);

/// Keyboard layouts are engines too, and the only ones that hand keys on unchanged.
[[nodiscard]] bool composes(const QString& engine);

} // namespace orv::fcitx5
