#include "Platform/Clipboard.h"

namespace orv {

Task<std::optional<QString>> Clipboard::readText()
{
    const std::optional<QByteArray> bytes = co_await read(textFormat);
    co_return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

void Clipboard::writeText(const QString& text)
{
    write({{textFormat, text.toUtf8()}});
}

Task<Clipboard::Content> Clipboard::snapshot()
{
    Content content;
    const QStringList offered = co_await formats();
    for (const QString& format : offered) {
        if (const std::optional<QByteArray> bytes = co_await read(format))
            content.insert(format, *bytes);
    }
    co_return content;
}

} // namespace orv
