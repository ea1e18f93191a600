#include "Support/Testing.h"

#include "Core/Storage/Files.h"
#include "Core/Storage/JsonFile.h"

#include <QTest>

namespace orv {

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor(condition, static_cast<int>(limit.count()));
}

QByteArray contentsOf(const QString& path)
{
    JsonFile::waitForSaves();
    const Result<QByteArray> bytes = readRegularFile(path);
    return bytes ? *bytes : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    const Result<> written = writeAtomically(path, bytes);
    ASSERT_TRUE(written) << qPrintable(path) << ": " << qPrintable(written.error().message);
}

void leaveSession(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_HOME",
                             "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);
}

} // namespace orv

void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.left(2000).toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* stream)
{
    *stream << testing::PrintToString(bytes.left(2000).toStdString());
}
