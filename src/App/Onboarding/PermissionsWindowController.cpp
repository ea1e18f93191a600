#include "App/Onboarding/PermissionsWindowController.h"

#include "App/Onboarding/PermissionRows.h"
#include "UI/Kit.h"

namespace orv {

namespace {

View PermissionsWindowView()
{
    const Column heading{
        Text("Permissions").style(TextStyle::Title2).bold(),
        Text("Grant these so every tool can do its job. Some changes need an app relaunch.")
            .style(TextStyle::Callout)
            .secondary()
            .wrapping(),
    };
    return Column{heading.spacing(4), PermissionRows(), Spacer()}.spacing(16).padding(24);
}

} // namespace

PermissionsWindowController::PermissionsWindowController()
    : m_window({.title = "Permissions", .size = {500, 520}, .content = PermissionsWindowView})
{
}

PermissionsWindowController& PermissionsWindowController::shared()
{
    static auto* controller = new PermissionsWindowController;
    return *controller;
}

} // namespace orv
