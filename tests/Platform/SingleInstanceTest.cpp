#include "Platform/SingleInstance.h"

#include "Support/Testing.h"

namespace orv {
namespace {

TEST(SingleInstance, OneForEachDataFolderHoweverItIsNamedAndHoweverDeepTheRuntimeFolder)
{
    const QTemporaryDir root;
    const QString runtime = root.filePath(QString(150, 'r'));
    QDir().mkpath(runtime);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QFile::link(root.path(), root.filePath("link"));
    const QString data = root.filePath("data");

    std::optional<SingleInstance> first(data);
    ASSERT_TRUE(first->claim());
    first->listen([](const QString& message) { return Result<>(Error{"No " + message}); });
    EXPECT_FALSE(SingleInstance(root.filePath("link/data")).claim());
    EXPECT_TRUE(SingleInstance(root.filePath("other")).claim());
    EXPECT_EQ(await(inBackground([data] { return SingleInstance::send(data, "é"); })).error().message, "No é");
    EXPECT_FALSE(QFile::exists(data));

    first.reset();
    EXPECT_EQ(SingleInstance::send(data, "x").error().message, "Orv is not running.");
    EXPECT_TRUE(SingleInstance(data).claim());
}

} // namespace
} // namespace orv
