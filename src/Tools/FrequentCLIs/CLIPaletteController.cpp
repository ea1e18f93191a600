#include "Tools/FrequentCLIs/CLIPaletteController.h"

#include "Core/Framework/KeystrokeSender.h"

namespace orv {

CLIPaletteController::CLIPaletteController(const CommandStore& store, CommandAction onEdit)
    : m_store(store)
    , m_onEdit(std::move(onEdit))
    , m_host({
          .title = "Frequent CLIs",
          .cardSize = {620, 380},
          .content =
              [this] {
                  return FrequentCLIsPaletteView(m_model, std::bind_front(&CLIPaletteController::choose, this),
                                                 std::bind_front(&CLIPaletteController::edit, this));
              },
          .onKey = [this](const QKeyEvent& event) { return handle(event); },
      })
{
    const auto hasSelection = [this] { return m_model.selected().has_value(); };
    m_keys = {
        {Qt::Key_E, Modifier::Command, [this] { edit(*m_model.selected()); }, hasSelection},
        {Qt::Key_Return, Modifier::Any, [this] { choose(*m_model.selected()); }, hasSelection},
        {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
    };
}

void CLIPaletteController::toggle()
{
    m_host.toggle([this] { m_model.reset(m_store.commands()); });
}

bool CLIPaletteController::handle(const QKeyEvent& event)
{
    if (!m_keys.handle(event))
        m_model.handleKey(event);
    return true;
}

void CLIPaletteController::choose(const CLICommand& command)
{
    m_host.hide();
    typeCommand(command.command, command.pressReturn);
}

void CLIPaletteController::edit(const CLICommand& command)
{
    m_host.hide();
    m_onEdit(command);
}

} // namespace orv
