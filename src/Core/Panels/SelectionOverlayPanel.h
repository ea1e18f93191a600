#pragma once

#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

namespace orv {

/// The device pixels of an area that is given in logical ones.
QRect pixelsOf(const QRectF& area, double scale);

/// Dims one screen while the user drags a rectangle on it.
class SelectionOverlayPanel : public QWidget {
public:
    /// With a null `backdrop` the screen itself shows through. An empty `label` means no pill.
    SelectionOverlayPanel(QScreen* screen, QString label, QString icon, QImage backdrop);

    /// The area is in logical pixels from the screen's top left corner. It lies wherever the pointer went, so it can
    /// reach past the screen's edges onto another one.
    std::function<void(const QRectF& area)> onSelect;
    std::function<void()> onCancel;
    /// The drag that goes on here, in the desktop's logical pixels, or nothing when it ends.
    std::function<void(const std::optional<QRectF>& area)> onDrag;

    /// Shows the part of a drag on another screen that reaches onto this one, labelled at that screen's `scale`.
    void follow(const std::optional<QRectF>& area, double scale);

    [[nodiscard]] const QImage& backdrop() const { return m_backdrop; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dragTo(QPointF point);
    void setSelection(std::optional<QRectF> selection);
    void movePill(QPointF pointer);
    void setPillHidden(bool hidden);

    [[nodiscard]] QString sizeText() const;
    [[nodiscard]] QRectF sizeLabel() const;
    void paintSelection(QPainter& painter) const;
    void paintPill(QPainter& painter) const;

    const QString m_label;
    const QString m_icon;
    const QImage m_backdrop;
    QPointF m_startPoint;
    std::optional<QRectF> m_selection;
    /// Of the screen on which the drag began.
    double m_labelScale = 1;
    QRect m_pill; ///< Empty until the pointer has been on this screen.
    double m_pillOpacity = 1;
    QVariantAnimation m_pillFade;
};

} // namespace orv
