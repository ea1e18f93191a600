#pragma once

#include "Core/Framework/Tool.h"
#include "Tools/Shared/Sessions/KavoHistoryStore.h"
#include "UI/View.h"

namespace orv {

View KavoHistorySettingsView(const Tool& tool, KavoHistoryStore& store);

} // namespace orv
