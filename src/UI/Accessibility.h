#pragma once

namespace orv {

/// Lets screen readers see every element's role, name and state, and press what can be clicked.
void describeElementsToAssistiveTechnology();

} // namespace orv
