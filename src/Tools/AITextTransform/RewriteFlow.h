#pragma once

#include "Core/Storage/AppPreferences.h"
#include "Tools/AITextTransform/AITextTransformClient.h"
#include "Tools/AITextTransform/AITextTransformSettings.h"
#include "Tools/AITextTransform/SelectionReplacer.h"

namespace orv {

/// Has a text rewritten, puts the result where the settings say, and tells the user how it went.
class RewriteFlow {
public:
    RewriteFlow(Service& service, Desktop& desktop, const AITextTransformSettings& settings,
                const AppPreferences& preferences);

    /// `window` is where the text is selected. The run before this one is cancelled, and leaves no trace.
    Task<> run(TextTransform request, FocusedWindow window);

    static void showFailure(const Error& error);

private:
    void copy(const QString& result);

    Service& m_service;
    Clipboard& m_clipboard;
    const AITextTransformSettings& m_settings;
    const AppPreferences& m_preferences;
    SelectionReplacer m_replacer;
    LatestRequest m_latest;
};

} // namespace orv
