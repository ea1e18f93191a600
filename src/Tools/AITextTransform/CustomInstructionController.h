#pragma once

#include "Base/Async.h"
#include "Core/Panels/PanelHost.h"
#include "UI/KeyTable.h"

namespace orv {

/// The panel in which the user says, in their own words, what to do with the selected text.
class CustomInstructionController {
public:
    CustomInstructionController();

    /// The trimmed instruction, once the panel has closed. Nothing when there is none, and at once while it is open.
    Task<std::optional<QString>> ask();

private:
    [[nodiscard]] View content();
    [[nodiscard]] bool canSubmit() const;
    void submit();

    Published<QString> m_text;
    Deferred<std::optional<QString>> m_instruction;
    KeyTable m_keys;
    PanelHost m_host;
};

} // namespace orv
