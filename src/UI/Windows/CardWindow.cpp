#include "UI/Windows/CardWindow.h"

#include "Platform/Desktop.h"
#include "UI/Shapes.h"
#include "UI/Views/Stacks.h"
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
        m_window.m_content->place(m_window.m_card);
    }

    void paintContent(QPainter& painter, const QRect&) override
    {
        paintGlassCard(painter, m_window.m_card, m_window.m_cornerRadius, Desktop::shared().windows->hasCompositor());
    }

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
    m_content->place(rect);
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

void CardWindow::applyShape()
{
    if (!windowHandle())
        return;
    WindowSystem& windows = *Desktop::shared().windows;
    const QRegion card(roundedPath(m_card, m_cornerRadius).toFillPolygon().toPolygon());
    // The QWindow's mask leaves painting alone, where the widget's would clip it.
    windowHandle()->setMask(windows.hasCompositor() ? QRegion() : card);
    windows.setInputRegion(*windowHandle(), card);
    windows.setBlurRegion(*windowHandle(), card);
}

} // namespace orv
