#pragma once

#include "App/Menu/MenuWindow.h"
#include "Base/Result.h"
#include "Platform/Session.h"

namespace orv {

/// Starts the program, connects its layers to one another, and saves what is unsaved at the end.
class AppDelegate : public QObject {
public:
    /// What a second `orv` can ask of this one: `pressRequest` is followed by the id of a shortcut.
    static constexpr auto menuRequest = "menu";
    static constexpr auto pressRequest = "press ";

    void start();
    Result<> answer(const QString& request);
    /// Returns once everything is on disk.
    static void flush();

private:
    void followAppearance();
    void connectTools();
    void registerApplicationHotkeys();
    void showTrayIcon();
    void contactService();

    TerminationSignals m_termination;
    MenuWindow m_menu;
};

} // namespace orv
