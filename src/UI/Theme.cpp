#include "UI/Theme.h"

#include "Base/Async.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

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

namespace {

Task<> loadFonts()
{
    // Fontconfig reads its settings and the description of every installed font first.
    co_await inBackground([] { std::ignore = QFontDatabase::families(); });
    // The sizes and weights that the panels ask for.
    struct Face {
        int size;
        QList<QFont::Weight> weights;
        Design design = Design::Default;
    };
    const Face faces[] = {
        {13, {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}},
        {12, {QFont::Normal, QFont::Medium, QFont::DemiBold}},
        {11, {QFont::Normal, QFont::Medium, QFont::DemiBold}},
        {10, {QFont::Normal, QFont::DemiBold, QFont::Bold}},
        {15, {QFont::Normal, QFont::DemiBold}},
        {17, {QFont::DemiBold}},
        {11, {QFont::Normal, QFont::DemiBold}, Design::Monospaced},
        {12, {QFont::Normal}, Design::Monospaced},
        {13, {QFont::Normal, QFont::Medium}, Design::Monospaced},
        {15, {QFont::Normal}, Design::Monospaced},
    };
    // Each weight is a file of its own, and each size has its own pictures of the letters, which painting them makes.
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;'-—…·×↑↓↩";
    QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    for (const auto& [size, weights, design] : faces) {
        for (const QFont::Weight weight : weights) {
            painter.setFont(font(size, weight, design));
            painter.drawText(0, 0, design == Design::Monospaced ? letters.first(64) : letters);
        }
    }
}

} // namespace

void prepareFonts()
{
    loadFonts();
}

} // namespace orv::Theme
