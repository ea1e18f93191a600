#include "Fuzz/FuzzTarget.h"

#include "App/Updates/Release.h"

namespace orv {
namespace {

// The seed is signed with the other half of this key, which nobody kept: only what it vouches for may get through.
const FuzzTarget updateFeed("UpdateFeed", [](const QByteArray& input) {
    const QByteArray publicKey = QByteArray::fromBase64("8MlJ0poG3hse+L+oFdsq52udAp9T5rvqcV1kCEAuns4=");
    if (const Result<Release> release = Release::fromFeed(input, QUrl("https://updates.example/feed"), publicKey)) {
        EXPECT_EQ(release->version, QVersionNumber(2, 1, 0));
        EXPECT_TRUE(release->describes("the executable"));
    }
});

} // namespace
} // namespace orv
