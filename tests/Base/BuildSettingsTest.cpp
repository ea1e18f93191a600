#include "Base/BuildSettings.h"

#include "Support/Testing.h"

namespace orv {
namespace {

TEST(BuildSettings, AnAddressIsAbsoluteOrNothing)
{
    const BuildSetting site{"ORV_TEST_SITE", ""};
    const std::tuple<QString, QString, std::optional<QString>> cases[] = {
        {"", "", std::nullopt},
        {"   ", "privacy/", std::nullopt},
        {"orv.invalid", "", std::nullopt},
        {"https://orv.invalid ", "", "https://orv.invalid"},
        {"https://orv.invalid", "privacy/", "https://orv.invalid/privacy/"},
        {"https://orv.invalid/", "privacy/", "https://orv.invalid/privacy/"},
        {"https://orv invalid", "", std::nullopt},
    };
    for (const auto& [value, path, expected] : cases) {
        qputenv(site.name, value.toUtf8());
        const std::optional<QUrl> address = site.address(path);
        EXPECT_EQ(address ? std::optional(address->toString()) : std::nullopt, expected) << value.toStdString();
    }
    qunsetenv(site.name);
}

} // namespace
} // namespace orv
