#include "Tools/QuickQuestion/QuickQuestionModel.h"

#include "Tools/Shared/ImageData.h"

namespace orv {

QuickQuestionModel::QuickQuestionModel(Service& service, Clipboard& clipboard)
    : Conversation(service, clipboard)
    , m_clipboard(clipboard)
{
}

Task<> QuickQuestionModel::attach(QByteArray image)
{
    const Run run = beginReading();
    const auto load = [image] { return image; };
    co_await attachFrom(load, run);
    if (!run.cancelled())
        endReading();
}

Task<> QuickQuestionModel::attachFiles(QStringList paths)
{
    const Run run = beginReading();
    for (const QString& path : paths) {
        const auto load = [path] { return readImageFile(path); };
        co_await attachFrom(load, run);
        if (run.cancelled())
            co_return;
    }
    endReading();
}

Task<> QuickQuestionModel::paste(std::function<void(QString)> insertText)
{
    const Run run = beginReading();
    const Result<std::optional<ClipboardImage>> image = co_await ClipboardImages::read(m_clipboard);
    bool attached = false;
    if (image && *image && !run.cancelled()) {
        const auto load = [data = (*image)->data] { return data; };
        attached = co_await attachFrom(load, run);
    }
    std::optional<QString> text;
    if (!attached && !run.cancelled())
        text = co_await m_clipboard.readText();
    if (run.cancelled())
        co_return;
    if (text)
        insertText(*text);
    endReading();
}

Task<bool> QuickQuestionModel::attachFrom(std::function<QByteArray()> load, Run run)
{
    if (!canAttach())
        co_return false;
    const auto convert = [load] { return AskAttachment::from(load()); };
    const std::optional<AskAttachment> attachment = co_await inBackground(convert);
    if (run.cancelled() || !attachment || !canAttach())
        co_return false;
    m_attachments.append(*attachment);
    Q_EMIT changed();
    co_return true;
}

Run QuickQuestionModel::beginReading()
{
    ++m_reads;
    return m_conversation;
}

void QuickQuestionModel::endReading()
{
    if (--m_reads == 0 && std::exchange(m_submitsAfterReading, false))
        submit();
}

void QuickQuestionModel::removeAttachment(const QUuid& id)
{
    if (m_attachments.removeIf([id](const AskAttachment& attachment) { return attachment.id == id; }) > 0)
        Q_EMIT changed();
}

void QuickQuestionModel::submit()
{
    if (m_reads > 0)
        m_submitsAfterReading = true;
    else
        Conversation::submit();
}

void QuickQuestionModel::reset()
{
    m_conversation = m_conversations.begin();
    m_reads = 0;
    m_submitsAfterReading = false;
    m_attachments.clear();
    Conversation::reset();
}

QList<ClipboardImage> QuickQuestionModel::images() const
{
    QList<QByteArray> pngs;
    for (const AskAttachment& attachment : m_attachments)
        pngs.append(attachment.png);
    return ClipboardImage::numberedPNGs(pngs, "attachment");
}

} // namespace orv
