#pragma once

#include "Core/Service/ConnectionTest.h"
#include "UI/Views/Form.h"

namespace orv {

/// The last section of a network tool's settings page: "Test Connection", and how the last test went.
/// A result on a single line is cut in the middle, a longer one at its end.
Section connectionTestSection(ConnectionTest::Probe probe, ConnectionTest::Wording wording = {}, int resultLines = 2);

} // namespace orv
