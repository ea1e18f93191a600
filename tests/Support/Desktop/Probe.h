#pragma once

#include "Support/Desktop/VirtualDesktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace orv {

/// The command line of tests/Programs/DesktopProbe.cpp.
inline QStringList probe(const QStringList& arguments)
{
    return QStringList{QCoreApplication::applicationDirPath() + "/desktop-probe"} + arguments;
}

inline testing::AssertionResult prints(Process& process, const QByteArray& output)
{
    return comesTrue([&] { return process.output() == output; },
                     [&] { return QString("it printed \"%1\" %2").arg(process.output(), process.errors()); });
}

/// ASCII, accents, Cyrillic, many different ideographs, emoji and a combining mark: more than any keymap holds.
inline QString mixedText(int characters)
{
    const QList<uint> common = QString("aZ09 \"$@|~{}\\^`'<>-_éÉßñ€→яЖ😀👍🏽e\u0301").toUcs4();
    std::u32string text;
    // Without the forms that typing refuses whole, because Chromium takes them for dead and Compose keys.
    const auto ideograph = [](int index) {
        const char32_t character = U'中' + index;
        return (character >= 0xFE50 && character <= 0xFE8C) || character == 0xFF20 ? character + 0x100 : character;
    };
    for (int index = 0; index < characters; ++index)
        text += index % 5 == 4 ? ideograph(index) : common[index * 7 % common.size()];
    return QString::fromStdU32String(text);
}

/// A `FrequentCLIs/commands.json` whose last command is "Greeting", and ends with Return.
inline QByteArray commandsEndingWith(const QString& command)
{
    const auto entry = [](const QString& title, const QString& text) {
        return QJsonObject{{"id", QUuid::createUuid().toString(QUuid::WithoutBraces)},
                           {"title", title},
                           {"command", text},
                           {"pressReturn", true}};
    };
    return QJsonDocument(QJsonArray{entry("Other", "true"), entry("Greeting", command)}).toJson();
}

/// A picture in which neighbouring pixels all differ.
inline QImage testPattern(QSize size)
{
    QImage pattern(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            pattern.setPixel(x, y, qRgb(x, y, x / 256 * 16 + y / 256));
    }
    return pattern;
}

} // namespace orv
