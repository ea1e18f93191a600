#pragma once

#include "Base/Observable.h"
#include "Platform/Clipboard.h"

namespace orv {

/// Copies text for a button that then says "Copied!" for a moment. Each copy ends its own moment, so after two quick
/// copies the button turns back when the first one's moment is over.
class Copier : public Observable {
public:
    static constexpr std::chrono::milliseconds moment{1500};

    explicit Copier(Clipboard& clipboard);

    [[nodiscard]] bool copied() const { return m_copied; }

    void copy(const QString& text);
    /// Turns the button back at once; the moments of earlier copies end nothing after it.
    void reset();

private:
    Clipboard& m_clipboard;
    bool m_copied = false;
    quint64 m_resets = 0;
};

} // namespace orv
