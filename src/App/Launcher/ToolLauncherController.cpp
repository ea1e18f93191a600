#include "App/Launcher/ToolLauncherController.h"

#include "App/Launcher/LauncherGeometry.h"
#include "App/Launcher/ToolLauncherView.h"
#include "Core/Framework/LauncherReturn.h"
#include "Core/Panels/ToastController.h"
#include "Core/Panels/WindowShimmer.h"
#include "Platform/Desktop.h"

namespace orv {
namespace {

constexpr Motion enterMotion = Motion::spring(0.34, 0.78);
constexpr std::chrono::milliseconds exitDuration = 200ms;
constexpr double hiddenScale = 0.94;

} // namespace

ToolLauncherController::ToolLauncherController(ToolRegistry& registry, const HotkeyCenter& hotkeys)
    : m_model(registry)
    , m_keys(m_model, {.run = [this](Tool& tool) { run(tool); }, .close = [this] { dismiss(); }})
    , m_host({
          .title = "Tool Launcher",
          .cardSize = {LauncherGeometry::cardWidth, 0},
          .cornerRadius = 18,
          .isToolPanel = false,
          .originKey = "launcher",
          .content =
              [this, &hotkeys] {
                  return ToolLauncherView(
                      {m_model, hotkeys, *Desktop::shared().network, [this](Tool& tool) { run(tool); }});
              },
          .onKey = [this](const QKeyEvent& event) { return handleKey(event); },
          .dismiss = [this] { dismiss(); },
      })
    , m_shown(1, [this] { present(); })
{
}

ToolLauncherController& ToolLauncherController::shared()
{
    static auto* controller = new ToolLauncherController(ToolRegistry::shared(), HotkeyCenter::shared());
    return *controller;
}

void ToolLauncherController::show(const QString& selecting)
{
    if (isOpen())
        return;
    if (PalettePanel* toolPanel = PalettePanel::frontmostToolPanel()) {
        toolPanel->bringToFront();
        WindowShimmer::flash(*toolPanel);
        return;
    }
    m_model.reset(selecting);
    if (m_model.items().isEmpty())
        return;

    ToastController::shared().dismiss(ToastController::Exit::AtOnce);
    const auto shown = static_cast<int>(m_model.items().size());
    m_host.setCardSize({LauncherGeometry::cardWidth, LauncherGeometry::cardHeight(shown)});
    m_shown.jumpTo(0);
    m_shown.animateTo(1, enterMotion);
    m_host.show();
}

void ToolLauncherController::toggle()
{
    if (isOpen())
        dismiss();
    else
        show();
}

bool ToolLauncherController::handleKey(const QKeyEvent& event)
{
    PalettePanel& panel = m_host.panel();
    // Tab leads to the sort menu, which Space then opens. Any key of the grid leads back.
    const bool pressesSortMenu = event.key() == Qt::Key_Space && panel.content().isAncestorOf(panel.focusWidget());
    if (m_isDismissing || pressesSortMenu || !m_keys.handle(event))
        return false;
    panel.setFocus();
    return true;
}

void ToolLauncherController::run(Tool& tool)
{
    if (m_isDismissing)
        return;
    if (!tool.isUsable()) {
        Desktop::shared().workspace->play(Workspace::Sound::Bell);
        return;
    }
    m_lastRunToolID = tool.id();
    dismiss(&tool);
}

void ToolLauncherController::dismiss(Tool* then)
{
    if (!isOpen() || std::exchange(m_isDismissing, true))
        return;
    m_shown.animateTo(0, Motion::easeIn(exitDuration));
    QTimer::singleShot(reducesMotion() ? 0ms : exitDuration, &m_host, [this, then] {
        m_host.hide();
        m_isDismissing = false;
        if (then) {
            LauncherReturn::arm();
            then->summon();
        }
    });
}

void ToolLauncherController::present()
{
    m_host.panel().setPresentation({.opacity = m_shown.value(), .scale = std::lerp(hiddenScale, 1.0, m_shown.value())});
}

} // namespace orv
