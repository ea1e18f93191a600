#pragma once

#include <QByteArrayList>
#include <QStringList>

#include <chrono>
#include <optional>

/// Translates between the targets that a clipboard's owner lists and the formats that `Clipboard` speaks of.
namespace orv::ClipboardFormats {

constexpr auto utf8Text = "text/plain;charset=utf-8";

/// When reading from an owner is given up.
constexpr std::chrono::seconds longestSilence(2);
constexpr qsizetype largestTransfer = 512 << 20;

/// The MIME types among `targets`, with all the names of plain text as one.
QStringList formatsOf(const QByteArrayList& targets);
/// The best of `targets` to ask for `format`.
std::optional<QByteArray> targetFor(const QString& format, const QByteArrayList& targets);
/// Every name under which `format` is offered.
QByteArrayList targetsFor(const QString& format);

} // namespace orv::ClipboardFormats
