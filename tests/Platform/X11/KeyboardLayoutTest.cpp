#include "Platform/X11/KeyboardLayout.h"

#include "Support/Testing.h"

namespace orv::x11 {
namespace {

TEST(KeyboardLayout, TheGroupInForceNamesItsLayoutAndVariant)
{
    const QByteArray two("evdev\0pc105\0us,de\0,nodeadkeys\0grp:alt_shift_toggle\0", 51);
    const QByteArray one("evdev\0pc105\0de\0\0\0", 17);
    const struct {
        QByteArray names;
        unsigned group;
        std::optional<std::pair<QString, QString>> layout;
    } cases[] = {
        {two, 0, std::pair<QString, QString>("us", "")},
        {two, 1, std::pair<QString, QString>("de", "nodeadkeys")},
        {two, 2, std::nullopt},
        {one, 0, std::pair<QString, QString>("de", "")},
        {QByteArray(), 0, std::nullopt},
    };
    for (const auto& each : cases) {
        const std::optional<KeyboardLayout> layout = layoutOfGroup(each.names, each.group);
        ASSERT_EQ(layout.has_value(), each.layout.has_value()) << each.group;
        if (layout) {
            EXPECT_EQ(std::pair(layout->name, layout->variant), *each.layout);
        }
    }
}

} // namespace
} // namespace orv::x11
