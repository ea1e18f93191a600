#include "Tools/Promptify/PromptifySettings.h"

#include "Support/Testing.h"

namespace orv {

TEST(PromptifySettings, NeedsAStyleButNoSource)
{
    const QTemporaryDir folder;
    const std::pair<QByteArray, QByteArray> cases[] = {
        {R"({"style":"ask"})", R"({"source":"clipboard","style":"ask"})"},
        {R"({"style":"ui","source":"liveSelection"})", R"({"source":"liveSelection","style":"ui"})"},
        {R"({"style":"ui","source":"camera"})", R"({"source":"clipboard","style":"general"})"},
        {R"({"source":"liveSelection"})", R"({"source":"clipboard","style":"general"})"},
    };
    for (const auto& [stored, understood] : cases) {
        writeFile(folder.filePath("settings.json"), stored);
        const PromptifySettings settings(folder.filePath("settings.json"));
        EXPECT_EQ(printJson(toJson(settings.get())), understood);
    }
}

} // namespace orv
