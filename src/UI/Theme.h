#pragma once

#include <QColor>
#include <QFont>

namespace orv {

enum class TextStyle {
    LargeTitle,
    Title,
    Title2,
    Title3,
    Headline,
    Body,
    Callout,
    Subheadline,
    Footnote,
    Caption,
    Caption2
};

/// Orv's colours and type, by name. Every surface is dark glass, so there is one set.
namespace Theme {

constexpr QColor white(double opacity = 1)
{
    return {255, 255, 255, qRound(opacity * 255)};
}

constexpr QColor black(double opacity = 1)
{
    return {0, 0, 0, qRound(opacity * 255)};
}

/// `color` at a fraction of its opacity.
QColor faded(QColor color, double opacity);
/// The colour that lies `fraction` of the way from one to the other.
QColor mixed(const QColor& from, const QColor& to, double fraction);

inline constexpr QColor clear = black(0);
inline constexpr QColor primary = white(0.92);
inline constexpr QColor secondary = white(0.62);
inline constexpr QColor tertiary = white(0.44);
inline constexpr QColor quaternary = white(0.16);
inline constexpr QColor separator = white(0.10);

inline constexpr QColor accent{0x2F, 0x7C, 0xF6};
inline constexpr QColor red{0xFF, 0x5F, 0x57};
inline constexpr QColor orange{0xFF, 0xA3, 0x2B};
inline constexpr QColor yellow{0xFF, 0xD4, 0x3B};
inline constexpr QColor green{0x3D, 0xD1, 0x6B};
inline constexpr QColor blue{0x4C, 0x9A, 0xFF};
inline constexpr QColor gray{0x98, 0x98, 0x9F};

/// What glass looks like where nothing shows through it.
inline constexpr QColor glass{0x19, 0x1A, 0x1F};
/// Menus, tooltips and popovers: a step above the glass.
inline constexpr QColor raised{0x2A, 0x2B, 0x32};

enum class Design { Default, Monospaced, Script };

/// In logical pixels.
int sizeOf(TextStyle style);
QFont font(int size, QFont::Weight weight = QFont::Normal, Design design = Design::Default);
QFont font(TextStyle style, QFont::Weight weight = QFont::Normal, Design design = Design::Default);

/// Finds and loads the fonts that the windows use most, which their first text would otherwise wait for. The font
/// database is made on a pool thread; the fonts are loaded on this one, where the windows will look for them.
void prepareFonts();

} // namespace Theme

} // namespace orv
