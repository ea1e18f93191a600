#include "Platform/X11/XimClient.h"

#include "Support/Testing.h"

#include <QTemporaryDir>

#include <dlfcn.h>

#include <X11/Xlib.h>

namespace orv::x11 {
namespace {

/// A process's folder whose memory map names the library at `library`, with a line of another library before it.
QString processMapping(const QTemporaryDir& folder, const QString& name, const QString& library)
{
    const QString process = folder.filePath(name);
    QDir().mkpath(process);
    writeFile(process + "/maps",
              "55d0c0a00000-55d0c0a10000 r--p 00000000 fe:00 11 /usr/lib/x86_64-linux-gnu/libX11-xcb.so.1.0.0\n"
              "7f5fc6ef2000-7f5fc6f7d000 r-xp 0001c000 fe:00 332541                     "
                  + library.toUtf8()
                  + "\n7ffd1c1f0000-7ffd1c211000 rw-p 00000000 00:00 0                          [stack]\n");
    return process;
}

TEST(XimClient, OnlyALibX11ThatMatchesKeysBySerialNumberCanLoseTrackOfOne)
{
    const QTemporaryDir folder;
    const QByteArray code(4096, '\x90');
    writeFile(folder.filePath("libX11.so.6.4.0-1.8.12"),
              code + "%s,%d: The application disposed a key event with %ld serial.\n" + code);
    writeFile(folder.filePath("libX11.so.6.4.0-1.8.4"), code + "Error Serial #%d\n" + code);
    const QString withoutLibX11 = folder.filePath("other");
    QDir().mkpath(withoutLibX11);
    writeFile(withoutLibX11 + "/maps", "7ffd1c1f0000-7ffd1c211000 rw-p 00000000 00:00 0   [stack]\n");

    const struct {
        QString process;
        bool mayLose;
    } cases[] = {
        {processMapping(folder, "newer", folder.filePath("libX11.so.6.4.0-1.8.12")), true},
        {processMapping(folder, "older", folder.filePath("libX11.so.6.4.0-1.8.4")), false},
        // Where it cannot be told, it may.
        {processMapping(folder, "replaced", folder.filePath("libX11.so.6.4.0-1.8.4") + " (deleted)"), true},
        {processMapping(folder, "gone", folder.filePath("libX11.so.6.4.0-missing")), true},
        {withoutLibX11, true},
        {folder.filePath("ended"), true},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(mayLoseTrackOfKeys(each.process), each.mayLose) << each.process.toStdString();
        // A second look at the same library gives the same answer.
        EXPECT_EQ(mayLoseTrackOfKeys(each.process), each.mayLose) << each.process.toStdString();
    }
}

/// The memory map of a real process, which tells a size of 0, and the libX11 that this one runs.
TEST(XimClient, TheLibX11ThatAProcessRunsIsFoundInItsMemoryMap)
{
    Dl_info library{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&XOpenDisplay), &library), 0);
    const bool matchesBySerial = contentsOf(library.dli_fname).contains("The application disposed a key event");
    EXPECT_EQ(mayLoseTrackOfKeys("/proc/self"), matchesBySerial) << library.dli_fname;
}

} // namespace
} // namespace orv::x11
