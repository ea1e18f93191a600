#include "Core/Framework/Tool.h"

#include "Core/Framework/HotkeyCenter.h"
#include "Core/Framework/ToolRegistry.h"
#include "Core/Panels/ToastController.h"
#include "Platform/Desktop.h"

namespace orv {

Tool::Tool(ToolInfo info)
    : m_info(std::move(info))
{
}

bool Tool::isUsable() const
{
    return !requiresNetwork() || Desktop::shared().network->isOnline();
}

QString Tool::shortcutDisplay() const
{
    if (const std::optional<Hotkey> bound = HotkeyCenter::shared().binding(id()))
        return bound->display();
    return defaultHotkey() ? defaultHotkey()->display() : "its shortcut";
}

void Tool::summon()
{
    if (!isUsable()) {
        ToastController::shared().show({.icon = "wifi.slash",
                                        .title = name() + " needs the internet",
                                        .detail = "You're offline — it re-enables the moment the connection returns.",
                                        .detailMonospaced = false},
                                       4s);
        return;
    }
    ToolRegistry::shared().recordUsage(id());
    activate();
}

} // namespace orv
