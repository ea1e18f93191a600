#include "Tools/ImageAsk/ImageAskTool.h"

#include "Core/Panels/SettingsPage.h"

namespace orv {

ImageAskTool::ImageAskTool()
    : Tool({.id = "image-ask",
            .name = "Image Ask",
            .icon = "photo.on.rectangle.angled",
            .defaultHotkey = Hotkey::controlAlt("I"),
            .requiresNetwork = true})
{
}

void ImageAskTool::activate()
{
    if (!m_panel)
        m_panel.emplace();
    m_panel->toggle();
}

QWidget* ImageAskTool::makeSettingsView()
{
    return SettingsPage(*this,
                        Form{HowItWorks({
                            {"rectangle.dashed.badge.record",
                             "Press the shortcut, drag over any part of the screen, and ask a question about it — the "
                             "answer appears in place."},
                            {"arrow.turn.down.right",
                             "Keep typing to ask follow-ups about the same capture. Ctrl+C copies the latest answer, "
                             "Ctrl+N starts over."},
                            {"lock.shield", "Captures are sent only to answer your question and are not stored."},
                        })});
}

} // namespace orv
