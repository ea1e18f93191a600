#pragma once

#include "UI/Windows/Glass.h"

namespace orv {

/// One of the application's windows: made and centred the first time that it is shown, and only hidden when closed.
class KeptWindow {
public:
    struct Options {
        QString title;
        QSize size;
        /// With one, the window can be resized.
        std::optional<QSize> minimumSize;
        std::function<View()> content;
    };

    explicit KeptWindow(Options options);

    void show();
    void hide();
    [[nodiscard]] bool isVisible() const { return m_window && m_window->isVisible(); }

private:
    Options m_options;
    std::unique_ptr<GlassWindow> m_window;
};

} // namespace orv
