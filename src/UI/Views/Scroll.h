#pragma once

#include "UI/Views/Stacks.h"

#include <QPointer>
#include <QScrollBar>

namespace orv {

/// Shows a part of a child that is longer than itself, with a thin bar floating over its edge.
class ScrollElement : public Element {
public:
    enum class Anchor { Nearest, Center, End };

    ScrollElement(const View& content, Qt::Orientation axis);

    static ScrollElement* enclosing(const QWidget& widget);

    /// Scrolls to `target`, which lies somewhere in the content, once the layout has settled.
    void reveal(QWidget& target, Anchor anchor = Anchor::Nearest, Motion motion = {});
    void scrollToEnd(Motion motion = {}) { reveal(*m_content, Anchor::End, motion); }
    void scrollToStart();
    void hideIndicator();
    void fitContent() { m_fitsContent = true; }

    [[nodiscard]] QScrollBar& bar() const { return *m_bar; }

private:
    struct Request {
        QPointer<QWidget> target;
        Anchor anchor = Anchor::Nearest;
        Motion motion;
    };

    [[nodiscard]] QSize contentSize(int maxWidth) const override;
    [[nodiscard]] int leastContentWidth() const override;
    [[nodiscard]] Qt::Orientations contentFills() const override;
    void layoutContent(const QRect& rect) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    [[nodiscard]] bool isVertical() const { return m_bar->orientation() == Qt::Vertical; }
    void placeContent();
    void fulfil(const Request& request);

    Element* m_content;
    QScrollBar* m_bar;
    QSize m_contentSize;
    Request m_request;
    Animated m_glide;
    bool m_showsIndicator = true;
    bool m_fitsContent = false;
};

/// Fills the room that it is given; where its container sizes to fit, it is as long as its content, up to `maxHeight`.
struct Scroll : ViewOf<Scroll, ScrollElement> {
    explicit Scroll(const View& content, Qt::Orientation axis = Qt::Vertical);

    /// As tall as its content, up to `height`, however much room there is.
    Scroll growingTo(int height) const
    {
        return maxHeight(height).with([](ScrollElement& scroll) { scroll.fitContent(); });
    }
    Scroll withoutIndicator() const
    {
        return with([](ScrollElement& scroll) { scroll.hideIndicator(); });
    }
};

} // namespace orv
