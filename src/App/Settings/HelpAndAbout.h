#pragma once

#include "UI/View.h"

namespace orv {

/// Offers the community page and the maker's contact page.
View GetHelpButton();

/// The running version; a click opens the About dialog.
View VersionLabel();

} // namespace orv
