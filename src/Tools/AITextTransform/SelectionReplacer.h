#pragma once

#include "Base/LatestRequest.h"
#include "Platform/Desktop.h"

namespace orv {

/// Puts text in the place of what is selected in another application, without ever pressing Return or Tab.
class SelectionReplacer {
public:
    explicit SelectionReplacer(Desktop& desktop);

    /// Tells whether the text went in. It does not try when `window` has lost the focus, or where the text could run
    /// as a command.
    Task<bool> replace(FocusedWindow window, QString text, Run run);

private:
    Task<bool> type(FocusedWindow window, QString text, Run run);
    Task<bool> paste(FocusedWindow window, QString text, Run run);
    Task<bool> pressPaste();
    Task<bool> isReady(FocusedWindow window, Run run);

    Desktop& m_desktop;
};

} // namespace orv
