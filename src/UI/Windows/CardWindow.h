#pragma once

#include "UI/TransformEffect.h"
#include "UI/View.h"

namespace orv {

/// A frameless window that shows one glass card and its shadow. Clicks beside the card fall through, and without a
/// compositor the window is cut to the card's shape. Content made of `FloatingGlass` goes without the card.
class CardWindow : public QWidget {
public:
    /// The transparent room that a card's shadow needs on every side.
    static constexpr int margin = 48;

    CardWindow(const View& content, int cornerRadius, Qt::WindowFlags flags, QWidget* parent = nullptr);

    /// In this window's coordinates, and in the screen's.
    [[nodiscard]] QRect cardRect() const { return m_card; }
    [[nodiscard]] QRect cardGeometry() const { return m_card.translated(pos()); }
    void setCardRect(const QRect& rect);
    /// Sizes the window to a card of `size` with the margin around it.
    void setCardSize(QSize size);

    /// Brings the content up to date, and measures it for a card at most that wide.
    [[nodiscard]] QSize measureContent(int maxWidth = unbounded);

    /// Fades, scales and shifts the card with its shadow. Without a compositor only its content can fade.
    void setPresentation(const Transform& transform);

    [[nodiscard]] Element& content() const { return *m_content; }

protected:
    /// The content may want another size now.
    virtual void contentChanged() {}

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Surface;

    struct FloatingPiece {
        QRect outline;
        int cornerRadius;

        bool operator==(const FloatingPiece&) const = default;
    };

    void placeContent();
    void paintBackdrop(QPainter& painter) const;
    void applyShape();

    Surface* m_surface;
    Element* m_content;
    QRect m_card;
    int m_cornerRadius;
    QList<FloatingPiece> m_floating;
};

} // namespace orv
