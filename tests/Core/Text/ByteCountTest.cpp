#include "Core/Text/ByteCount.h"

#include "Support/Testing.h"

namespace orv {
namespace {

TEST(ByteCount, UsesDecimalUnits)
{
    const std::pair<qint64, QString> cases[] = {
        {0, "Zero KB"},    {1, "1 byte"},         {999, "999 bytes"},      {1'500, "2 KB"},
        {999'600, "1 MB"}, {3'440'000, "3.4 MB"}, {256'000'001, "256 MB"}, {1'250'000'000, "1.25 GB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(formattedByteCount(bytes), text);
}

} // namespace
} // namespace orv
