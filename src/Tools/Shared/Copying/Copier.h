#pragma once

#include "Base/Observable.h"
#include "Platform/Clipboard.h"

#include <QTimer>

namespace orv {

/// Copies text for a button that then says "Copied!" for a moment.
class Copier : public Observable {
public:
    explicit Copier(Clipboard& clipboard);

    [[nodiscard]] bool copied() const { return m_copied; }

    void copy(const QString& text);
    void reset();

private:
    Clipboard& m_clipboard;
    bool m_copied = false;
    QTimer m_expiry;
};

} // namespace orv
