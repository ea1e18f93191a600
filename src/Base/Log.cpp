#include "Base/Log.h"

#include <cstdio>

namespace orv {

void logLine(QString text)
{
    text.replace('\n', ' ').replace('\r', ' ');
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
}

} // namespace orv
