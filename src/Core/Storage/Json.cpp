#include "Core/Storage/Json.h"

#include <QJsonDocument>
#include <QTimeZone>

namespace orv {
namespace {

QByteArray printedScalar(const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.sliced(1, wrapped.size() - 2).replace('/', "\\/");
}

/// The layout of the stored files: two blanks a level, and a blank on both sides of each colon.
QByteArray printedPretty(const QJsonValue& value, const QByteArray& indent)
{
    const QByteArray inner = indent + "  ";
    QByteArrayList lines;
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const auto& element : array)
            lines.append(inner + printedPretty(element, inner));
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member)
            lines.append(inner + printedScalar(member.key()) + " : " + printedPretty(member.value(), inner));
    } else {
        return printedScalar(value);
    }
    const QByteArray body = lines.isEmpty() ? QByteArray() : '\n' + lines.join(",\n") + '\n' + indent;
    return value.isArray() ? '[' + body + ']' : '{' + body + '}';
}

} // namespace

QJsonValue parseJson(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (document.isArray())
        return document.array();
    if (document.isObject())
        return document.object();
    return QJsonValue::Undefined;
}

QByteArray printJson(const QJsonValue& value, JsonFormat format)
{
    if (format == JsonFormat::Pretty)
        return printedPretty(value, {});
    const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Compact);
}

std::optional<bool> JsonCodec<bool>::decode(const QJsonValue& value)
{
    return value.isBool() ? std::optional(value.toBool()) : std::nullopt;
}

std::optional<double> JsonCodec<double>::decode(const QJsonValue& value)
{
    return value.isDouble() ? std::optional(value.toDouble()) : std::nullopt;
}

std::optional<QString> JsonCodec<QString>::decode(const QJsonValue& value)
{
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QUuid> JsonCodec<QUuid>::decode(const QJsonValue& value)
{
    // Qt reads malformed text as the null UUID and ignores what trails a good one; writing it back shows both.
    const QUuid id = QUuid::fromString(value.toString());
    return encode(id) == value.toString().toUpper() ? std::optional(id) : std::nullopt;
}

QJsonValue JsonCodec<QUuid>::encode(const QUuid& value)
{
    return value.toString(QUuid::WithoutBraces).toUpper();
}

constexpr qint64 unixMillisecondsOf2001 = 978'307'200'000;

std::optional<QDateTime> JsonCodec<QDateTime>::decode(const QJsonValue& value)
{
    constexpr double farthestSeconds = 1e14; // Beyond it the milliseconds would overflow.
    if (!value.isDouble() || std::abs(value.toDouble()) > farthestSeconds)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(unixMillisecondsOf2001 + qRound64(value.toDouble() * 1000), QTimeZone::utc());
}

QJsonValue JsonCodec<QDateTime>::encode(const QDateTime& value)
{
    return static_cast<double>(value.toMSecsSinceEpoch() - unixMillisecondsOf2001) / 1000;
}

std::optional<QUrl> JsonCodec<QUrl>::decode(const QJsonValue& value)
{
    const QUrl url(value.toString());
    return url.isValid() ? std::optional(url) : std::nullopt;
}

} // namespace orv
