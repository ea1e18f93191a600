#include "UI/Windows/Glass.h"

#include "Platform/Desktop.h"
#include "UI/Appearance.h"
#include "UI/Shapes.h"
#include "UI/Views/Stacks.h"

#include <QGuiApplication>
#include <QScreen>

namespace orv {

QLinearGradient glassFill(const QRectF& rect, double opacity)
{
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, Theme::faded(Theme::mixed(Theme::glass, Theme::raised, 0.45), opacity));
    fill.setColorAt(1, Theme::faded(Theme::glass, opacity));
    return fill;
}

QLinearGradient glassEdge(const QRectF& rect)
{
    QLinearGradient edge(rect.topLeft(), rect.bottomRight());
    edge.setColorAt(0, Theme::white(0.30));
    edge.setColorAt(1, Theme::white(0.05));
    return edge;
}

void paintGlassCard(QPainter& painter, const QRect& card, int cornerRadius, bool isBlended)
{
    if (isBlended) {
        drawShadow(painter, card.translated(0, 10), cornerRadius, Theme::black(0.45), 22);
        // Few compositors blur, so the glass is nearly opaque: text stays legible over anything.
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        fillRounded(painter, card, cornerRadius, glassFill(card, 0.98));
        painter.restore();
    } else {
        painter.fillRect(card, glassFill(card, 1));
    }
    strokeInside(painter, card, cornerRadius, glassEdge(card));
}

View DarkGlassBackground(const View& content)
{
    const Layers backdrop{content};
    backdrop.element()->handlers().paint = [](QPainter& painter, const QRectF& rect) {
        painter.fillRect(rect, glassFill(rect, 1));
    };
    return backdrop;
}

GlassWindow::GlassWindow(const QString& title, const View& content, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_root(DarkGlassBackground(content.fill()).element())
{
    setWindowTitle(title);
    m_root->setParent(this);
    // Otherwise Qt hands the keyboard to the first control, unseen, where Space would press it.
    m_root->setFocus();
}

void GlassWindow::fitContent(int width)
{
    m_root->refresh();
    setFixedSize(width, m_root->measure(width).height());
}

void GlassWindow::present()
{
    create();
    dressFrame(*windowHandle());
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    Desktop::shared().windows->takeFocus(*windowHandle());
}

void GlassWindow::resizeEvent(QResizeEvent*)
{
    m_root->setGeometry(rect());
}

QScreen& activeScreen()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? *screen : *QGuiApplication::primaryScreen();
}

} // namespace orv
