#pragma once

#include "Tools/QuickQuestion/AskAttachment.h"
#include "Tools/Shared/Conversation/Conversation.h"

namespace orv {

/// The conversation of Ask AI, in which each question may carry images of its own. They stay attached until the
/// question is answered, so that a retry has them too.
class QuickQuestionModel : public Conversation {
public:
    static constexpr int maximumAttachments = 6;

    QuickQuestionModel(Service& service, Clipboard& clipboard);

    [[nodiscard]] const QList<AskAttachment>& attachments() const { return m_attachments; }
    [[nodiscard]] bool canAttach() const { return m_attachments.size() < maximumAttachments && !pendingQuestion(); }

    // Whatever is no image, or finds no room, is passed over.
    Task<> attach(QByteArray image);
    Task<> attachFiles(QStringList paths);
    /// Attaches the copied image. Without one the copied text goes to `insertText`.
    Task<> paste(std::function<void(QString)> insertText);
    void removeAttachment(const QUuid& id);

    /// Waits for images that are still being read.
    void submit() override;
    void reset() override;

private:
    [[nodiscard]] QList<ClipboardImage> images() const override;
    void noteAnswered() override { m_attachments.clear(); }

    Task<bool> attachFrom(std::function<QByteArray()> load, Run run);
    [[nodiscard]] Run beginReading();
    void endReading();

    Clipboard& m_clipboard;
    QList<AskAttachment> m_attachments;
    LatestRequest m_conversations;
    Run m_conversation = m_conversations.begin(); ///< Cancelled by starting over.
    int m_reads = 0;
    bool m_submitsAfterReading = false;
};

} // namespace orv
