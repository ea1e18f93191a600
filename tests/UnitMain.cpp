#include "Core/Storage/JsonFile.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QApplication>

// CTest starts this once for each test, so every test has a new home folder and new shared objects.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_DATA_HOME",
                             "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qunsetenv(name);

    // As in the program, the application object and the shared objects last until the process ends.
    [[maybe_unused]] static const auto* application = new QApplication(argc, argv);
    orv::FakeDesktop::shared();

    const int status = RUN_ALL_TESTS();
    orv::JsonFile::waitForSaves();
    return status;
}
