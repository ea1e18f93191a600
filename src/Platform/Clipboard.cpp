#include "Platform/Clipboard.h"

namespace orv {

Error Clipboard::unanswered()
{
    return {QStringLiteral("The app that holds the clipboard isn't answering.")};
}

Task<std::optional<QString>> Clipboard::readText()
{
    const Result<std::optional<QByteArray>> bytes = co_await read(textFormat);
    co_return bytes&&* bytes ? std::optional(QString::fromUtf8(**bytes)) : std::nullopt;
}

void Clipboard::writeText(const QString& text)
{
    write({{textFormat, text.toUtf8()}});
}

bool Clipboard::isFetchBy(quint64 requestor, const FocusedWindow& window) const
{
    return requestor == 0 || !window.isKnown() || requestor == window.id;
}

Task<Clipboard::Content> Clipboard::snapshot()
{
    Content content;
    const Result<QStringList> offered = co_await formats();
    for (const QString& format : offered ? *offered : QStringList()) {
        if (const Result<std::optional<QByteArray>> bytes = co_await read(format); bytes && *bytes)
            content.insert(format, **bytes);
    }
    co_return content;
}

} // namespace orv
