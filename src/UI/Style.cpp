#include "UI/Style.h"

#include "Platform/Desktop.h"
#include "UI/Appearance.h"
#include "UI/Element.h"
#include "UI/Shapes.h"
#include "UI/Symbols.h"

#include <QMenu>
#include <QScrollBar>
#include <QStyleOption>

namespace orv {
namespace {

constexpr int menuInset = 9;
constexpr int menuGlyphSlot = 22;
constexpr int shortestThumb = 28;

QString symbolOf(const QStyleOptionMenuItem& item, const QWidget* widget)
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const QAction* action = menu ? menu->actionAt(item.rect.center()) : nullptr;
    return action ? action->property(menuSymbolProperty).toString() : QString();
}

void drawMenuItem(QPainter& painter, const QStyleOptionMenuItem& item, const QString& symbol)
{
    QRect rect = item.rect.adjusted(menuInset, 0, -menuInset, 0);
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter.fillRect(rect.x(), rect.center().y(), rect.width(), 1, Theme::separator);
        return;
    }

    const bool isEnabled = item.state & QStyle::State_Enabled;
    const bool isSelected = isEnabled && (item.state & QStyle::State_Selected);
    const QColor color = isSelected ? Theme::white() : isEnabled ? Theme::primary : Theme::tertiary;
    if (isSelected)
        fillRounded(painter, item.rect, 5, Theme::accent);

    const auto drawGlyph = [&](const QString& name) {
        if (!name.isEmpty())
            drawSymbol(painter, name, aligned({14, 14}, rect, Qt::AlignVCenter), color);
        rect.setLeft(rect.left() + menuGlyphSlot);
    };
    if (item.menuHasCheckableItems)
        drawGlyph(item.checked ? "checkmark" : "");
    if (!symbol.isEmpty())
        drawGlyph(symbol);

    painter.setFont(Theme::font(TextStyle::Body));
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignVCenter | Qt::TextHideMnemonic, item.text.section('\t', 0, 0));
    painter.setPen(isSelected ? color : Theme::tertiary);
    painter.drawText(rect, Qt::AlignVCenter | Qt::AlignRight, item.text.section('\t', 1));
}

QRect thumbOf(const QStyleOptionSlider& bar, int& start, int& end)
{
    const bool isVertical = bar.orientation == Qt::Vertical;
    const int length = isVertical ? bar.rect.height() : bar.rect.width();
    const qint64 total = std::max<qint64>(qint64(bar.maximum) - bar.minimum + bar.pageStep, 1);
    const int thumb =
        std::min(std::max(static_cast<int>(length * qint64(bar.pageStep) / total), shortestThumb), length);
    start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb);
    end = start + thumb;
    return isVertical ? QRect(0, start, bar.rect.width(), thumb) : QRect(start, 0, thumb, bar.rect.height());
}

} // namespace

Style::Style()
    : QProxyStyle("Fusion")
{
}

void Style::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QMenu*>(widget) && !widget->testAttribute(Qt::WA_WState_Created))
        widget->setAttribute(Qt::WA_TranslucentBackground, Desktop::shared().windows->hasCompositor());
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

int Style::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth: return 5;
    case PM_MenuPanelWidth: return 0;
    case PM_ScrollBarExtent: return 10;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int Style::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_UnderlineShortcut:
    case SH_Menu_AllowActiveAndDisabled: return 0;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize Style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                              const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {1, 9}; // QMenu leaves out an item without a width.
    return {size.width() + 2 * menuInset + (item->menuHasCheckableItems ? 2 : 1) * menuGlyphSlot + 8, 26};
}

QRect Style::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                            const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, part, widget);

    int start = 0;
    int end = 0;
    const QRect thumb = thumbOf(*bar, start, end);
    const bool isVertical = bar->orientation == Qt::Vertical;
    switch (part) {
    case SC_ScrollBarSlider: return thumb;
    case SC_ScrollBarGroove: return bar->rect;
    case SC_ScrollBarSubPage:
        return isVertical ? QRect(0, 0, thumb.width(), start) : QRect(0, 0, start, thumb.height());
    case SC_ScrollBarAddPage: return isVertical ? bar->rect.adjusted(0, end, 0, 0) : bar->rect.adjusted(end, 0, 0, 0);
    default: return {};
    }
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const
{
    if (element == PE_PanelMenu || element == PE_PanelTipLabel) {
        const double radius = widget && widget->testAttribute(Qt::WA_TranslucentBackground) ? 9 : 0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        fillRounded(*painter, option->rect, radius, Theme::raised);
        strokeInside(*painter, option->rect, radius, Theme::white(0.16));
        painter->restore();
    } else if (element != PE_FrameMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void Style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && qobject_cast<const QMenu*>(widget)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        drawMenuItem(*painter, *item, symbolOf(*item, widget));
        painter->restore();
    } else if (element != CE_MenuEmptyArea) {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool isActive = option->state & (State_MouseOver | State_Sunken);
    const double inset = isActive ? 2 : 3;
    const QRectF thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    fillRounded(*painter, thumb.adjusted(inset, inset, -inset, -inset), capsule,
                Theme::faded(Theme::gray, isActive ? 0.85 : 0.5));
    painter->restore();
}

} // namespace orv
