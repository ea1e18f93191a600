#include "Fuzz/FuzzTarget.h"

#include "Core/Service/ClipboardImage.h"
#include "Core/Text/Strings.h"

namespace orv {
namespace {

// What another program offers on the clipboard or in a drop.
const FuzzTarget copiedText("CopiedText", [](const QByteArray& input) {
    for (const QString& path : localPathsIn(input))
        EXPECT_FALSE(mimeTypeOfFileName(path).isEmpty());

    EXPECT_TRUE(fromStrictUtf8(input).value_or(QString()).isValidUtf16());

    // Cutting by characters never splits one.
    const QString text = QString::fromUtf8(input);
    for (const QString& cut : {firstCharacters(text, 80), withoutLastCharacter(text)})
        EXPECT_TRUE(text.startsWith(cut) && cut.isValidUtf16());
});

} // namespace
} // namespace orv
