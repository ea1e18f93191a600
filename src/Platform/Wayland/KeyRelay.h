#pragma once

#include <QPointer>
#include <QRasterWindow>

namespace orv {

/// Compositors give the keyboard only to windows that they manage. This is an invisible one that takes the keys for
/// `target`, which bypasses them. It deletes itself when that hides.
class KeyRelay : public QRasterWindow {
public:
    explicit KeyRelay(QWindow& target);

    [[nodiscard]] bool serves(const QWindow& window) const { return m_target == &window; }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override { keyPressEvent(event); }

    QPointer<QWindow> m_target;
};

} // namespace orv
