#include "UI/Windows/CardWindow.h"

#include "Platform/Desktop.h"
#include "UI/Shapes.h"
#include "UI/Views/Stacks.h"
#include "UI/Windows/FloatingGlass.h"
#include "UI/Windows/Glass.h"

namespace orv {

/// Fills the window, so that one transform can move the card and its shadow together.
class CardWindow::Surface : public Element {
public:
    explicit Surface(CardWindow& window)
        : m_window(window)
    {
        setParent(&window);
    }

    using Element::adopt;

private:
    void layoutContent(const QRect&) override
    {
        m_window.contentChanged();
        m_window.placeContent();
    }

    void paintContent(QPainter& painter, const QRect&) override { m_window.paintBackdrop(painter); }

    CardWindow& m_window;
};

CardWindow::CardWindow(const View& content, int cornerRadius, Qt::WindowFlags flags, QWidget* parent)
    : QWidget(parent, flags | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_surface(new Surface(*this))
    , m_content(content.element())
    , m_cornerRadius(cornerRadius)
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_surface->adopt(m_content);
    connect(Desktop::shared().windows.get(), &WindowSystem::compositorChanged, this, [this] {
        applyShape();
        update();
    });
}

void CardWindow::setCardRect(const QRect& rect)
{
    if (std::exchange(m_card, rect) == rect)
        return;
    placeContent();
    if (isVisible())
        applyShape();
    update();
}

void CardWindow::setCardSize(QSize size)
{
    setFixedSize(size + QSize(2 * margin, 2 * margin));
    setCardRect({QPoint(margin, margin), size});
}

QSize CardWindow::measureContent(int maxWidth)
{
    m_content->refresh();
    return m_content->measure(maxWidth);
}

void CardWindow::setPresentation(const Transform& transform)
{
    const bool isBlended = Desktop::shared().windows->hasCompositor();
    TransformEffect::apply(*m_surface, isBlended ? transform : Transform{});
    TransformEffect::apply(*m_content, isBlended ? Transform{} : Transform{.opacity = transform.opacity});
}

void CardWindow::showEvent(QShowEvent*)
{
    applyShape();
}

void CardWindow::resizeEvent(QResizeEvent*)
{
    m_surface->setGeometry(rect());
}

void CardWindow::placeContent()
{
    m_content->place(m_card);

    QList<FloatingPiece> floating;
    for (const FloatingGlassElement* glass : m_surface->findChildren<FloatingGlassElement*>()) {
        if (glass->isVisibleTo(m_surface) && !glass->outline().isEmpty())
            floating.append({glass->outline().toRect(), qRound(glass->look().radius)});
    }
    if (std::exchange(m_floating, floating) == floating)
        return;
    if (isVisible())
        applyShape();
    update();
}

void CardWindow::paintBackdrop(QPainter& painter) const
{
    const bool isBlended = Desktop::shared().windows->hasCompositor();
    if (m_floating.isEmpty()) {
        paintGlassCard(painter, m_card, m_cornerRadius, isBlended);
    } else if (isBlended) {
        for (const auto& [outline, cornerRadius] : m_floating) {
            const int blur = std::min(22, outline.height() / 3);
            drawShadow(painter, outline.translated(0, blur / 2), cornerRadius, Theme::black(0.45), blur);
        }
    }
}

void CardWindow::applyShape()
{
    if (!windowHandle())
        return;
    WindowSystem& windows = *Desktop::shared().windows;
    const double scale = devicePixelRatioF();
    QRegion card;
    QRegion fine; // On a scaled screen a region of whole points would cut steps into the painted curve.
    for (const auto& [outline, radius] :
         m_floating.isEmpty() ? QList<FloatingPiece>{{m_card, m_cornerRadius}} : m_floating) {
        card += roundedRegion(outline, radius);
        fine += roundedRegion(QTransform::fromScale(scale, scale).mapRect(outline), radius * scale);
    }
    windows.setShape(*windowHandle(), windows.hasCompositor() ? QRegion() : fine);
    windows.setInputRegion(*windowHandle(), card);
    windows.setBlurRegion(*windowHandle(), card);
}

} // namespace orv
