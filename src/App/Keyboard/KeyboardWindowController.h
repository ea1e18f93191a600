#pragma once

#include "Core/Framework/Tool.h"
#include "Core/Panels/KeptWindow.h"

namespace orv {

/// The "Keyboard Shortcuts" window, and what a click on a lit key opens, there or in the Settings window.
class KeyboardWindowController {
public:
    static KeyboardWindowController& shared();

    /// A new on-screen keyboard.
    [[nodiscard]] View makeView();

    void show() { m_window.show(); }
    /// What a tool's hot key does: it first takes this window out of the way, so that the tool works on the user's own.
    void summon(Tool& tool);

private:
    KeyboardWindowController();

    bool closeIfVisible();
    void launch(const QString& entryID);
    void open(const QString& entryID);

    KeptWindow m_window;
};

} // namespace orv
