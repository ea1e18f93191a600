#pragma once

#include "UI/View.h"

#include <QLinearGradient>

namespace orv {

/// Glass catches a little light at its top, and more along its edge.
QLinearGradient glassFill(const QRectF& rect, double opacity);
QLinearGradient glassEdge(const QRectF& rect);

/// The dark card of panels and toasts. `isBlended` says whether a compositor can show its shadow and translucency.
void paintGlassCard(QPainter& painter, const QRect& card, int cornerRadius, bool isBlended);

/// `content` on the dark backdrop of the application's windows.
View DarkGlassBackground(const View& content);

/// A titled window with one view on that backdrop.
class GlassWindow : public QWidget {
public:
    GlassWindow(const QString& title, const View& content, QWidget* parent = nullptr,
                Qt::WindowFlags flags = Qt::Window);

    /// Brings the content up to date, and makes the window that wide and exactly as tall as the content.
    void fitContent(int width);
    /// Shows it in front and gives it the keyboard.
    void present();

private:
    void resizeEvent(QResizeEvent* event) override;

    Element* m_root;
};

/// The screen under the pointer, or else the primary one.
QScreen& activeScreen();

} // namespace orv
