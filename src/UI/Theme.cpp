#include "UI/Theme.h"

#include <cmath>

namespace orv::Theme {

QColor faded(QColor color, double opacity)
{
    color.setAlphaF(color.alphaF() * static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
    return color;
}

QColor mixed(const QColor& from, const QColor& to, double fraction)
{
    const auto t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
    const float alpha = std::lerp(from.alphaF(), to.alphaF(), t);
    // Weighted by opacity, so that fading in from clear does not pass through grey.
    const float weight = alpha > 0 ? std::min(to.alphaF() * t / alpha, 1.0F) : t;
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), weight), std::lerp(from.greenF(), to.greenF(), weight),
                            std::lerp(from.blueF(), to.blueF(), weight), alpha);
}

int sizeOf(TextStyle style)
{
    switch (style) {
    case TextStyle::LargeTitle: return 26;
    case TextStyle::Title: return 22;
    case TextStyle::Title2: return 17;
    case TextStyle::Title3: return 15;
    case TextStyle::Headline:
    case TextStyle::Body: return 13;
    case TextStyle::Callout: return 12;
    case TextStyle::Subheadline:
    case TextStyle::Footnote:
    case TextStyle::Caption: return 11;
    case TextStyle::Caption2: return 10;
    }
    Q_UNREACHABLE();
}

QFont font(int size, QFont::Weight weight, Design design)
{
    QFont font;
    switch (design) {
    case Design::Default: font.setFamilies({"Inter"}); break;
    case Design::Monospaced: font.setFamilies({"JetBrains Mono NL", "JetBrains Mono", "monospace"}); break;
    case Design::Script: font.setFamilies({"Dancing Script"}); break;
    }
    font.setPixelSize(size);
    font.setWeight(weight);
    // Coloured fringes would show on translucent and scaled surfaces, and full hinting distorts Inter's spacing.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Code must read as it was typed, and shaping would join "-->" or "!=" into one sign.
    if (design == Design::Monospaced)
        font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QFont font(TextStyle style, QFont::Weight weight, Design design)
{
    return font(sizeOf(style), weight, design);
}

} // namespace orv::Theme
