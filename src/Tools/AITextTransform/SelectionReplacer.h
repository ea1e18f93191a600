#pragma once

#include "Base/LatestRequest.h"
#include "Tools/AITextTransform/SelectionReader.h"

namespace orv {

/// Puts text in the place of what is selected in another application, without ever pressing Return or Tab.
class SelectionReplacer {
public:
    explicit SelectionReplacer(Desktop& desktop);

    /// Tells whether the text went in. It does not try when the window of `selection` has lost the focus, no longer has
    /// that text selected, or where the text could run as a command; nor does it tell so where the application did not
    /// change.
    Task<bool> replace(Selection selection, QString text, Run run);

private:
    Task<bool> paste(const FocusedWindow& window, QString text, Run run);
    Task<bool> isReady(const FocusedWindow& window, Run run);
    Task<bool> wasLeftAsItWas(Selection selection);

    Desktop& m_desktop;
    SelectionReader m_reader;
};

} // namespace orv
