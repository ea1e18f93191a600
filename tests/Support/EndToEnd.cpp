#include "Support/EndToEnd.h"

namespace orv {

int runFromOutside(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    leaveSession(home.path());

    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

} // namespace orv
