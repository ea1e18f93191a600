#include "UI/Appearance.h"

#include "Platform/Desktop.h"
#include "UI/Accessibility.h"
#include "UI/Style.h"
#include "UI/Theme.h"

#include <QApplication>
#include <QToolTip>

namespace orv {
namespace {

bool isDark = true;

QPalette palette(const QColor& window, const QColor& base, const QColor& button, const QColor& text)
{
    QPalette colors(button, window);
    const QColor dim = Theme::mixed(text, window, 0.55);
    colors.setColor(QPalette::Base, base);
    colors.setColor(QPalette::AlternateBase, window);
    colors.setColor(QPalette::PlaceholderText, dim);
    colors.setColor(QPalette::Highlight, Theme::accent);
    colors.setColor(QPalette::HighlightedText, Theme::white());
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colors.setColor(role, text);
        colors.setColor(QPalette::Disabled, role, dim);
    }
    return colors;
}

} // namespace

void installLook()
{
    QApplication::setStyle(new Style);
    QApplication::setFont(Theme::font(TextStyle::Body));

    QPalette tips;
    tips.setColor(QPalette::ToolTipBase, Theme::raised);
    tips.setColor(QPalette::ToolTipText, Theme::primary);
    QToolTip::setPalette(tips);
    QToolTip::setFont(Theme::font(TextStyle::Callout));

    describeElementsToAssistiveTechnology();
}

void applyAppearance(bool alwaysDark)
{
    isDark = alwaysDark || Desktop::shared().workspace->prefersDark();
    QApplication::setPalette(isDark ? palette(Theme::raised, Theme::glass, {0x3A, 0x3B, 0x43}, {0xEC, 0xEC, 0xEF})
                                    : palette({0xF2, 0xF2, 0xF4}, Qt::white, {0xFA, 0xFA, 0xFB}, {0x1C, 0x1C, 0x20}));
    for (QWindow* window : QApplication::topLevelWindows()) {
        if (window->handle())
            dressFrame(*window);
    }
}

void dressFrame(QWindow& window)
{
    Desktop::shared().windows->setDarkFrame(window, isDark);
}

} // namespace orv
