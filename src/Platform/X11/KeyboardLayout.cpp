#include "Platform/X11/KeyboardLayout.h"

#include "Platform/X11/Connection.h"

#include <QList>

// The header is C, and names a member with a C++ keyword.
#ifdef __clang__
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace orv::x11 {
namespace {

enum RulesField : qsizetype { layouts = 2, variants = 3 };

} // namespace

std::optional<KeyboardLayout> layoutOfGroup(const QByteArray& rulesNames, unsigned group)
{
    const QList<QByteArray> fields = rulesNames.split('\0');
    if (fields.size() <= RulesField::layouts)
        return std::nullopt;
    const QList<QByteArray> names = fields[RulesField::layouts].split(',');
    const QList<QByteArray> variants =
        fields.size() > RulesField::variants ? fields[RulesField::variants].split(',') : QList<QByteArray>();
    if (group >= names.size() || names[group].isEmpty())
        return std::nullopt;
    return KeyboardLayout{.name = QString::fromUtf8(names[group]), .variant = QString::fromUtf8(variants.value(group))};
}

std::optional<KeyboardLayout> layoutInForce(Connection& connection)
{
    const auto state =
        connection.reply(xcb_xkb_get_state_reply, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD));
    const unsigned group = state ? state->group : 0;
    return layoutOfGroup(connection.property(connection.root(), connection.atom("_XKB_RULES_NAMES")).bytes, group);
}

} // namespace orv::x11
