#pragma once

#include "Support/Desktop/OrvApp.h"
#include "Support/Desktop/Terminal.h"

namespace orv {

/// A new desktop, and Orv ready to be started on it. docs/testing.md shows how it is used.
class EndToEndTest : public testing::Test {
protected:
    explicit EndToEndTest(const DesktopOptions& options = {})
        : desktop(options)
    {
    }

    VirtualDesktop desktop;
    OrvApp app{desktop};
};

/// The `main` of a program whose tests look at a virtual desktop from outside. It has no display of its own.
int runFromOutside(int argc, char** argv);

} // namespace orv
