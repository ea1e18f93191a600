#include "Core/Framework/KeyCodes.h"

#include <linux/input-event-codes.h>

#include <algorithm>

namespace orv::KeyCodes {
namespace {

struct Key {
    quint32 code;
    quint32 evdev;
    const char* name = "";
};

// clang-format off
constexpr Key keys[] = {
    {0, KEY_A, "A"},             {11, KEY_B, "B"},            {8, KEY_C, "C"},             {2, KEY_D, "D"},
    {14, KEY_E, "E"},            {3, KEY_F, "F"},             {5, KEY_G, "G"},             {4, KEY_H, "H"},
    {34, KEY_I, "I"},            {38, KEY_J, "J"},            {40, KEY_K, "K"},            {37, KEY_L, "L"},
    {46, KEY_M, "M"},            {45, KEY_N, "N"},            {31, KEY_O, "O"},            {35, KEY_P, "P"},
    {12, KEY_Q, "Q"},            {15, KEY_R, "R"},            {1, KEY_S, "S"},             {17, KEY_T, "T"},
    {32, KEY_U, "U"},            {9, KEY_V, "V"},             {13, KEY_W, "W"},            {7, KEY_X, "X"},
    {16, KEY_Y, "Y"},            {6, KEY_Z, "Z"},             {29, KEY_0, "0"},            {18, KEY_1, "1"},
    {19, KEY_2, "2"},            {20, KEY_3, "3"},            {21, KEY_4, "4"},            {23, KEY_5, "5"},
    {22, KEY_6, "6"},            {26, KEY_7, "7"},            {28, KEY_8, "8"},            {25, KEY_9, "9"},
    {122, KEY_F1, "F1"},         {120, KEY_F2, "F2"},         {99, KEY_F3, "F3"},          {118, KEY_F4, "F4"},
    {96, KEY_F5, "F5"},          {97, KEY_F6, "F6"},          {98, KEY_F7, "F7"},          {100, KEY_F8, "F8"},
    {101, KEY_F9, "F9"},         {109, KEY_F10, "F10"},       {103, KEY_F11, "F11"},       {111, KEY_F12, "F12"},
    {36, KEY_ENTER, "↩"},        {76, KEY_KPENTER, "⌅"},      {49, KEY_SPACE, "Space"},    {53, KEY_ESC, "⎋"},
    {51, KEY_BACKSPACE, "⌫"},    {117, KEY_DELETE, "⌦"},      {48, KEY_TAB, "⇥"},          {126, KEY_UP, "↑"},
    {125, KEY_DOWN, "↓"},        {123, KEY_LEFT, "←"},        {124, KEY_RIGHT, "→"},       {115, KEY_HOME, "↖"},
    {119, KEY_END, "↘"},         {116, KEY_PAGEUP, "⇞"},      {121, KEY_PAGEDOWN, "⇟"},    {27, KEY_MINUS, "-"},
    {24, KEY_EQUAL, "="},        {33, KEY_LEFTBRACE, "["},    {30, KEY_RIGHTBRACE, "]"},   {41, KEY_SEMICOLON, ";"},
    {39, KEY_APOSTROPHE, "'"},   {43, KEY_COMMA, ","},        {47, KEY_DOT, "."},          {44, KEY_SLASH, "/"},
    {42, KEY_BACKSLASH, "\\"},   {50, KEY_GRAVE, "`"},

    {10, KEY_102ND},             {114, KEY_INSERT},           {110, KEY_COMPOSE},          {82, KEY_KP0},
    {83, KEY_KP1},               {84, KEY_KP2},               {85, KEY_KP3},               {86, KEY_KP4},
    {87, KEY_KP5},               {88, KEY_KP6},               {89, KEY_KP7},               {91, KEY_KP8},
    {92, KEY_KP9},               {65, KEY_KPDOT},             {67, KEY_KPASTERISK},        {69, KEY_KPPLUS},
    {75, KEY_KPSLASH},           {78, KEY_KPMINUS},           {81, KEY_KPEQUAL},           {105, KEY_F13},
    {107, KEY_F14},              {113, KEY_F15},              {106, KEY_F16},              {64, KEY_F17},
    {79, KEY_F18},               {80, KEY_F19},               {90, KEY_F20},               {93, KEY_YEN},
    {94, KEY_RO},                {57, KEY_CAPSLOCK},          {56, KEY_LEFTSHIFT},         {60, KEY_RIGHTSHIFT},
    {59, KEY_LEFTCTRL},          {62, KEY_RIGHTCTRL},         {58, KEY_LEFTALT},           {61, KEY_RIGHTALT},
    {55, KEY_LEFTMETA},          {54, KEY_RIGHTMETA},
};
// clang-format on

template <typename Value, typename Projection>
const Key* find(const Value& value, Projection projection)
{
    const Key* key = std::ranges::find(keys, value, projection);
    return key == std::end(keys) ? nullptr : key;
}

} // namespace

std::optional<quint32> toEvdev(quint32 keyCode)
{
    const Key* key = find(keyCode, &Key::code);
    return key ? std::optional(key->evdev) : std::nullopt;
}

std::optional<quint32> fromEvdev(quint32 evdevCode)
{
    const Key* key = find(evdevCode, &Key::evdev);
    return key ? std::optional(key->code) : std::nullopt;
}

QString name(quint32 keyCode)
{
    const Key* key = find(keyCode, &Key::code);
    return key && *key->name ? QString(key->name) : "key" + QString::number(keyCode);
}

quint32 named(const QString& name)
{
    const Key* key = find(name, [](const Key& candidate) { return QString(candidate.name); });
    if (!key)
        qFatal("No key is named %s", qUtf8Printable(name));
    return key->code;
}

bool isFunctionKey(quint32 keyCode)
{
    const quint32 evdev = toEvdev(keyCode).value_or(KEY_RESERVED);
    return (evdev >= KEY_F1 && evdev <= KEY_F10) || evdev == KEY_F11 || evdev == KEY_F12;
}

} // namespace orv::KeyCodes
