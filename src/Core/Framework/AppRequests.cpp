#include "Core/Framework/AppRequests.h"

namespace orv {

AppRequests& AppRequests::shared()
{
    static auto* requests = new AppRequests;
    return *requests;
}

} // namespace orv
