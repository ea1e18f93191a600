#include "Tools/AITextTransform/CustomInstructionController.h"

#include "Core/Text/Strings.h"
#include "UI/Kit.h"

namespace orv {

CustomInstructionController::CustomInstructionController()
    : m_keys{
          {Qt::Key_Return, Modifier::Command, [this] { submit(); }},
          {Qt::Key_Escape, Modifier::Any, [this] { m_host.hide(); }},
      }
    , m_host({.title = "Custom transform",
              .cardSize = {480, 220},
              .content = [this] { return content(); },
              .onKey = [this](const QKeyEvent& key) { return m_keys.handle(key); },
              .onClose = [this] { m_instruction.resolve(std::nullopt); }})
{
}

Task<std::optional<QString>> CustomInstructionController::ask()
{
    if (m_host.isOpen())
        co_return std::nullopt;
    m_instruction = {};
    m_text.set({});
    m_host.show();
    co_return co_await m_instruction.result();
}

bool CustomInstructionController::canSubmit() const
{
    return !trimmedOfBlanks(m_text.get()).isEmpty();
}

void CustomInstructionController::submit()
{
    if (!canSubmit())
        return;
    if (const QString instruction = m_text.get().trimmed(); !instruction.isEmpty())
        m_instruction.resolve(instruction);
    m_host.hide();
}

View CustomInstructionController::content()
{
    return Column{
        Row{Symbol("square.and.pencil").secondary(), Text("Custom transform").semibold()}.spacing(10).style(
            TextStyle::Title3),
        Text("Describe what to do with the selected text.").style(TextStyle::Callout).secondary(),
        TextEditor(QString(), binding(m_text))
            .named("Instruction")
            .padding(8)
            .radius(8)
            .background(Theme::white(0.06))
            .focused(),
        Row{
            Text("Ctrl+↩ transform · esc cancel").style(TextStyle::Caption).tertiary(),
            Spacer(),
            Button("Cancel", [this] { m_host.hide(); }).small(),
            Button("Transform", [this] { submit(); }).prominent().small().enabled([this] { return canSubmit(); }),
        },
    }
        .spacing(10)
        .padding(16)
        .observing(m_text);
}

} // namespace orv
