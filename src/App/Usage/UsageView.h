#pragma once

#include "Core/Service/QuotaStore.h"
#include "UI/View.h"

namespace orv {

/// The plan, a meter for each allowance, and when they reset.
View UsageView(const QuotaStore& quota, const Published<bool>& loading, const Action& refresh);

} // namespace orv
