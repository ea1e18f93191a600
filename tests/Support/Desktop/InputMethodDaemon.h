#pragma once

#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// The user's fcitx5, with Pinyin as its second engine after the US layout. Make it before the programs that are to
/// use it: it puts its variables into the desktop's environment.
class InputMethodDaemon {
public:
    explicit InputMethodDaemon(VirtualDesktop& desktop);

    /// Waits until the window of `program` has the focus in fcitx5, and gives it that engine.
    void switchTo(const QString& program, const QString& engine);
    /// The engine of the window that has the focus in fcitx5.
    [[nodiscard]] QString engine();
    /// Waits until the window of `program` has the focus in fcitx5 with that engine.
    [[nodiscard]] testing::AssertionResult gives(const QString& program, const QString& engine);

private:
    [[nodiscard]] QString call(const QString& method, const QVariantList& arguments = {});
    [[nodiscard]] bool isFocused(const QString& program);

    VirtualDesktop& m_desktop;
};

} // namespace orv
