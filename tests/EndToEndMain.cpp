#include "Support/EndToEnd.h"

int main(int argc, char** argv)
{
    return orv::runFromOutside(argc, argv);
}
