#include "Core/Framework/LauncherReturn.h"

#include <QDeadlineTimer>

#include <utility>

namespace orv::LauncherReturn {
namespace {

QDeadlineTimer armed;

} // namespace

void arm()
{
    armed.setRemainingTime(std::chrono::milliseconds(1500));
}

bool consume()
{
    return !std::exchange(armed, QDeadlineTimer()).hasExpired();
}

} // namespace orv::LauncherReturn
