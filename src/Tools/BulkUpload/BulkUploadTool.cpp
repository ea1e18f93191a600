#include "Tools/BulkUpload/BulkUploadTool.h"

#include "Core/Panels/ConnectionTestSection.h"
#include "Core/Panels/SettingsPage.h"
#include "Tools/BulkUpload/BulkUploadClient.h"

namespace orv {
namespace {

View BulkUploadSettingsView()
{
    return Form{
        HowItWorks({
            {"keyboard",
             "Press the shortcut — a drop window floats up (and stays up while you drag from your file manager)."},
            {"doc.on.doc",
             "Drop a single file of any kind and it uploads as-is. Drop multiple files or a folder and they're bundled "
             "into one zip."},
            {"link", "Either way, the link lands on your clipboard — paste it to any LLM."},
            {"clock.arrow.circlepath", "Up to 256 MB per upload. Links expire automatically after 90 days."},
        }),
        connectionTestSection([] {
            return BulkUploadClient::testConnection(Service::shared());
        }).footer("Files only leave this computer when you click Upload — never on drop."),
    };
}

} // namespace

BulkUploadTool::BulkUploadTool()
    : Tool({.id = "bulk-upload",
            .name = "File Drop",
            .icon = "square.and.arrow.up.on.square.fill",
            .defaultHotkey = Hotkey::controlAlt("L"),
            .requiresNetwork = true})
{
}

QWidget* BulkUploadTool::makeSettingsView()
{
    return SettingsPage(*this, BulkUploadSettingsView());
}

void BulkUploadTool::activate()
{
    if (!m_panel)
        m_panel.emplace();
    m_panel->toggle();
}

} // namespace orv
