#include "Core/Panels/SelectionOverlayPanel.h"

#include "UI/Symbols.h"
#include "UI/Theme.h"

#include <QScreen>

namespace orv {
namespace {

/// A drag must be longer than this both ways; anything less was a click.
constexpr double shortestSide = 4;

constexpr QMargins pillPadding{10, 6, 10, 6};
constexpr int pillSymbolSize = 13;
constexpr int pillSpacing = 6;
constexpr int pillDistance = 18;
constexpr int screenInset = 8;
constexpr double labelPadding = 6;

QFont pillFont()
{
    return Theme::font(TextStyle::Callout, QFont::Medium);
}

QFont sizeFont()
{
    return Theme::font(12, QFont::Medium, Theme::Design::Monospaced);
}

} // namespace

QRect pixelsOf(const QRectF& area, double scale)
{
    // Pointer positions are whole device pixels divided by the scale, so rounding finds those pixels again.
    return {(area.topLeft() * scale).toPoint(), (area.size() * scale).toSize()};
}

SelectionOverlayPanel::SelectionOverlayPanel(QScreen* screen, QString label, QString icon, QImage backdrop)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint)
    , m_label(std::move(label))
    , m_icon(std::move(icon))
    , m_backdrop(std::move(backdrop))
{
    setWindowTitle("Select a Region");
    setAccessibleDescription(m_label);
    setAttribute(m_backdrop.isNull() ? Qt::WA_TranslucentBackground : Qt::WA_NoSystemBackground);
    setScreen(screen);
    setGeometry(screen->geometry());
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);

    m_pillFade.setDuration(150);
    connect(&m_pillFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& opacity) {
        m_pillOpacity = opacity.toDouble();
        update(m_pill);
    });
}

// Qt rounds an event's `position` to whole logical pixels; `scenePosition` keeps the device's own.
void SelectionOverlayPanel::enterEvent(QEnterEvent* event)
{
    movePill(event->scenePosition());
}

void SelectionOverlayPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_startPoint = event->scenePosition();
    dragTo(m_startPoint);
    setPillHidden(true);
}

void SelectionOverlayPanel::mouseMoveEvent(QMouseEvent* event)
{
    m_selection ? dragTo(event->scenePosition()) : movePill(event->position());
}

void SelectionOverlayPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_selection)
        return;
    dragTo(event->scenePosition());
    if (m_selection->width() > shortestSide && m_selection->height() > shortestSide) {
        onSelect(*m_selection);
    } else {
        movePill(event->scenePosition());
        setPillHidden(false);
    }
    setSelection(std::nullopt);
    if (onDrag)
        onDrag(std::nullopt);
}

void SelectionOverlayPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        onCancel();
}

void SelectionOverlayPanel::closeEvent(QCloseEvent*)
{
    onCancel();
}

void SelectionOverlayPanel::dragTo(QPointF point)
{
    // The pointer is this window's until the button rises, wherever it goes: the rectangle follows it onto the other
    // screens, whose overlays draw what lies on them.
    m_labelScale = devicePixelRatio();
    setSelection(QRectF(m_startPoint, point).normalized());
    if (onDrag)
        onDrag(m_selection->translated(geometry().topLeft()));
}

void SelectionOverlayPanel::follow(const std::optional<QRectF>& area, double scale)
{
    m_labelScale = scale;
    setSelection(area ? std::optional(area->translated(-geometry().topLeft())) : std::nullopt);
}

void SelectionOverlayPanel::setSelection(std::optional<QRectF> selection)
{
    const auto invalidate = [this] {
        if (m_selection)
            update(m_selection->adjusted(-2, -2, 2, 2).united(sizeLabel()).toAlignedRect());
    };
    invalidate();
    m_selection = selection;
    invalidate();
}

void SelectionOverlayPanel::movePill(QPointF pointer)
{
    if (m_label.isEmpty())
        return;
    const QFontMetrics metrics(pillFont());
    const QSize size =
        QSize(pillSymbolSize + pillSpacing + metrics.horizontalAdvance(m_label), metrics.height()).grownBy(pillPadding);
    const auto placed = [](double position, int room) {
        return std::min(std::max(qRound(position) + pillDistance, screenInset), room - screenInset);
    };

    update(m_pill);
    m_pill = {{placed(pointer.x(), width() - size.width()), placed(pointer.y(), height() - size.height())}, size};
    update(m_pill);
}

void SelectionOverlayPanel::setPillHidden(bool hidden)
{
    m_pillFade.stop();
    m_pillFade.setKeyValues({{0, m_pillOpacity}, {1, hidden ? 0.0 : 1.0}});
    m_pillFade.start();
}

QString SelectionOverlayPanel::sizeText() const
{
    const QRect pixels = pixelsOf(*m_selection, m_labelScale);
    return QString("%1 × %2").arg(pixels.width()).arg(pixels.height());
}

QRectF SelectionOverlayPanel::sizeLabel() const
{
    const QSizeF size = QFontMetricsF(sizeFont()).size(0, sizeText()) + QSizeF(2, 2) * labelPadding;
    return {QPointF(m_selection->center().x() - size.width() / 2, m_selection->bottom() + labelPadding), size};
}

void SelectionOverlayPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_backdrop.isNull())
        painter.drawImage(QRectF(QPointF(), QSizeF(m_backdrop.size()) / devicePixelRatio()), m_backdrop);

    QPainterPath dimmed;
    dimmed.addRect(rect());
    if (m_selection)
        dimmed.addRect(*m_selection);
    painter.fillPath(dimmed, Theme::black(0.35));

    painter.setRenderHint(QPainter::Antialiasing);
    if (m_selection)
        paintSelection(painter);
    if (!m_pill.isEmpty())
        paintPill(painter);
}

void SelectionOverlayPanel::paintSelection(QPainter& painter) const
{
    painter.setPen(QPen(Theme::white(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(*m_selection);

    QPainterPath box;
    box.addRoundedRect(sizeLabel(), 5, 5);
    painter.fillPath(box, Theme::black(0.75));
    painter.setFont(sizeFont());
    painter.drawText(sizeLabel(), Qt::AlignCenter, sizeText());
}

void SelectionOverlayPanel::paintPill(QPainter& painter) const
{
    const QRectF capsule = QRectF(m_pill).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setOpacity(m_pillOpacity);
    painter.setPen(Theme::white(0.18));
    painter.setBrush(Theme::black(0.72));
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);

    const QRectF content = m_pill.marginsRemoved(pillPadding);
    const QRectF symbol(content.left(), content.center().y() - pillSymbolSize / 2.0, pillSymbolSize, pillSymbolSize);
    drawSymbol(painter, m_icon, symbol, Theme::accent, QFont::Medium);
    painter.setPen(Theme::white());
    painter.setFont(pillFont());
    painter.drawText(content, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, m_label);
}

} // namespace orv
