#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/Shared/Copying/Copier.h"
#include "UI/KeyTable.h"

namespace orv {

struct PromptifyResult {
    QString prompt;
    QImage sourceImage; ///< A thumbnail; null when the image could not be decoded.
    QString styleLabel;

    bool operator==(const PromptifyResult&) const = default;
};

/// The card that shows a prompt. It is as tall as the prompt, within limits, and stays until the user closes it.
class PromptifyResultController {
public:
    explicit PromptifyResultController(Clipboard& clipboard);

    /// Copies the prompt, and shows it in the place of an earlier one.
    void show(PromptifyResult result);

private:
    [[nodiscard]] View card(const PromptifyResult& result);
    [[nodiscard]] View header(const PromptifyResult& result);
    void copy() { m_copier.copy(m_result.get().prompt); }

    Published<PromptifyResult> m_result;
    Copier m_copier;
    KeyTable m_keys;
    PanelHost m_host;
};

} // namespace orv
