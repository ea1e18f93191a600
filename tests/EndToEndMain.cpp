#include "Support/EndToEnd.h"

// What these tests examine is Orv, in processes of its own. Their own process only drives the desktop, and at its exit
// LeakSanitizer's thread tracer has crashed on the threads that Qt's D-Bus and accessibility leave behind.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}

int main(int argc, char** argv)
{
    return orv::runFromOutside(argc, argv);
}
