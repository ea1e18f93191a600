#include "Platform/ClipboardFormats.h"

#include "Platform/Clipboard.h"

namespace orv::ClipboardFormats {

QByteArrayList targetsFor(const QString& format)
{
    if (format == Clipboard::textFormat)
        return {"UTF8_STRING", utf8Text, Clipboard::textFormat, "STRING"};
    return {format.toUtf8()};
}

std::optional<QByteArray> targetFor(const QString& format, const QByteArrayList& targets)
{
    for (const QByteArray& target : targetsFor(format)) {
        if (targets.contains(target))
            return target;
    }
    return std::nullopt;
}

QStringList formatsOf(const QByteArrayList& targets)
{
    QStringList formats;
    if (targetFor(Clipboard::textFormat, targets))
        formats.append(Clipboard::textFormat);
    // Targets that are no MIME types may be orders, such as DELETE.
    for (const QByteArray& target : targets) {
        if (target.contains('/') && !target.startsWith(Clipboard::textFormat))
            formats.append(QString::fromUtf8(target));
    }
    formats.removeDuplicates();
    return formats;
}

} // namespace orv::ClipboardFormats
