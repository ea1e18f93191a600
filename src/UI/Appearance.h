#pragma once

#include <QWindow>

namespace orv {

/// The dynamic property of a QAction that names its symbol.
inline constexpr auto menuSymbolProperty = "symbol";

/// Gives the application Orv's look, and describes the view kit to assistive technology. Call it once.
void installLook();

/// Orv's own surfaces are dark glass in every appearance. This is about the rest: title bars and file dialogs, which
/// are dark too or follow the desktop.
void applyAppearance(bool alwaysDark);

/// Asks the window manager for a title bar in that appearance.
void dressFrame(QWindow& window);

} // namespace orv
