#include "App/Keyboard/ToolPopover.h"

#include "UI/Kit.h"

namespace orv {
namespace {

constexpr int shadowRoom = 28;
constexpr int arrowHeight = 8;
constexpr int radius = 11;

View keyCap(const QString& label)
{
    return Text(label)
        .fontSize(11)
        .monospaced()
        .centered()
        .minWidth(28)
        .height(22)
        .padding(6, 0)
        .radius(5)
        .background(Theme::white(0.08))
        .border(Theme::white(0.12));
}

View details(const KeyboardEntry& entry, bool offline)
{
    const Row caps = Row().spacing(4);
    for (const QString& label : entry.hotkey.keyCaps())
        caps.add(keyCap(label));

    return Column{
        Row{
            Symbol(entry.icon).fontSize(18).color(Theme::blue).width(26).centered(),
            Column{Text(entry.name).style(TextStyle::Headline), caps}.spacing(4),
        }
            .spacing(10),
        Text(entry.blurb).style(TextStyle::Callout).secondary().wrapping(),
        Divider{}.opacity(0.5),
        offline
            ? Label("Needs internet — offline right now", "wifi.slash").style(TextStyle::Caption).color(Theme::white())
            : Label("Click the key to open", "cursorarrow.rays").style(TextStyle::Caption).tertiary(),
    }
        .spacing(9)
        .padding(14)
        .width(258);
}

} // namespace

ToolPopover::ToolPopover()
    : StackElement(Axis::Vertical)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    changeBox([](Box& box) { box.padding += shadowRoom; });
    dismiss();
}

void ToolPopover::present(const KeyboardEntry& entry, bool offline, const QRect& key)
{
    if (m_presented != std::pair(entry, offline)) {
        m_presented = {entry, offline};
        clear();
        add(details(entry, offline));
    }

    constexpr int clearance = 3, edge = 8;
    QRect bubble({}, measure().shrunkBy(box().padding));
    const bool fitsAbove = key.top() - clearance - arrowHeight - bubble.height() >= edge;
    const QPoint tip(key.center().x(), fitsAbove ? key.top() - clearance : key.bottom() + 1 + clearance);
    bubble.moveTo(
        std::max(std::min(tip.x() - bubble.width() / 2, parentWidget()->width() - bubble.width() - edge), edge),
        fitsAbove ? tip.y() - arrowHeight - bubble.height() : tip.y() + arrowHeight);

    place(bubble + box().padding);
    m_tip = tip - pos();
    setShown(true);
}

void ToolPopover::paintContent(QPainter& painter, const QRect& rect)
{
    // The arrow reaches into the bubble, so that their outlines join.
    const double depth = (m_tip.y() > rect.center().y() ? -1 : 1) * (arrowHeight + 1.0);
    QPainterPath arrow(m_tip);
    arrow.lineTo(m_tip + QPointF(depth, depth));
    arrow.lineTo(m_tip + QPointF(-depth, depth));
    arrow.closeSubpath();

    drawShadow(painter, rect.translated(0, 5), radius, Theme::black(0.55), 12);
    painter.setBrush(Theme::raised);
    painter.setPen(Theme::mixed(Theme::raised, Theme::white(), 0.16));
    painter.drawPath(roundedPath(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius).united(arrow));
}

} // namespace orv
