#include "Core/Storage/JsonFile.h"
#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QApplication>

// fontconfig keeps its configuration behind offsets, which LeakSanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

// CTest starts this once for each test, so every test has a new home folder and new shared objects.
int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    orv::leaveSession(home.path());

    // As in the program, the application object and the shared objects last until the process ends.
    [[maybe_unused]] static const auto* application = new QApplication(argc, argv);
    orv::FakeDesktop::shared();

    const int status = RUN_ALL_TESTS();
    orv::JsonFile::waitForSaves();
    return status;
}
