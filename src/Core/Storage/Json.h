#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QUrl>
#include <QUuid>

#include <concepts>
#include <limits>
#include <optional>

namespace orv {

// Typed, strict JSON. A record names its members once, for reading and for writing:
//
//     void fields(JsonFields& json)
//     {
//         json.required("title", title);
//         json.optional("icon", icon);
//     }
//
// An enumeration names its cases in a function beside it:
//
//     inline JsonNames<Mode> jsonNames(Mode) { return {{Mode::Dark, "dark"}, {Mode::System, "system"}}; }

template <typename Enum>
using JsonNames = QList<std::pair<Enum, QString>>;

/// How a type is read and written. `decode` yields nothing for a value of any other shape.
template <typename T>
struct JsonCodec;

template <typename T>
std::optional<T> fromJson(const QJsonValue& value)
{
    return JsonCodec<T>::decode(value);
}

template <typename T>
QJsonValue toJson(const T& value)
{
    return JsonCodec<T>::encode(value);
}

enum class JsonFormat { Compact, Pretty };

/// An object or array; undefined when the bytes are anything else.
QJsonValue parseJson(const QByteArray& bytes);
/// An object or array, with sorted keys.
QByteArray printJson(const QJsonValue& value, JsonFormat format = JsonFormat::Compact);

/// Carries a record's members into a JSON object or out of one.
class JsonFields {
public:
    /// Without this key the whole record is unreadable.
    template <typename T>
    void required(const char* key, T& member)
    {
        if (m_direction == Direction::Write)
            m_object.insert(QLatin1String(key), toJson(member));
        else if (auto decoded = fromJson<T>(m_object.value(QLatin1String(key))))
            member = std::move(*decoded);
        else
            m_isValid = false;
    }

    /// A missing or null key leaves the member at its default. It is always written.
    template <typename T>
    void optional(const char* key, T& member)
    {
        if (m_direction == Direction::Write || has(key))
            required(key, member);
    }

    /// A missing or null key and a member without a value stand for each other.
    template <typename T>
    void optional(const char* key, std::optional<T>& member)
    {
        if (m_direction == Direction::Read && has(key))
            member.emplace();
        if (member && (m_direction == Direction::Write || has(key)))
            required(key, *member);
    }

private:
    template <typename T>
    friend struct JsonCodec;
    enum class Direction { Read, Write };

    explicit JsonFields(Direction direction, QJsonObject object = {})
        : m_direction(direction)
        , m_object(std::move(object))
    {
    }

    [[nodiscard]] bool has(const char* key) const
    {
        const QJsonValue value = m_object.value(QLatin1String(key));
        return !value.isUndefined() && !value.isNull();
    }

    Direction m_direction;
    QJsonObject m_object;
    bool m_isValid = true;
};

template <typename T>
concept JsonRecord = requires(T record, JsonFields& json)
{
    record.fields(json);
};

template <typename T>
concept JsonInteger = std::integral<T> && !std::same_as<T, bool>;

template <typename T>
concept JsonEnum = requires(T value)
{
    jsonNames(value);
};

template <JsonRecord T>
struct JsonCodec<T> {
    static std::optional<T> decode(const QJsonValue& value)
    {
        if (!value.isObject())
            return std::nullopt;
        T record{};
        JsonFields json(JsonFields::Direction::Read, value.toObject());
        record.fields(json);
        return json.m_isValid ? std::optional(std::move(record)) : std::nullopt;
    }
    static QJsonValue encode(T record)
    {
        JsonFields json(JsonFields::Direction::Write);
        record.fields(json);
        return json.m_object;
    }
};

template <JsonEnum T>
struct JsonCodec<T> {
    static std::optional<T> decode(const QJsonValue& value)
    {
        for (const auto& [known, name] : jsonNames(T{})) {
            if (value == name)
                return known;
        }
        return std::nullopt;
    }
    static QJsonValue encode(T value)
    {
        for (const auto& [known, name] : jsonNames(value)) {
            if (value == known)
                return name;
        }
        return {};
    }
};

template <JsonInteger T>
struct JsonCodec<T> {
    static std::optional<T> decode(const QJsonValue& value)
    {
        // Qt answers with the fallback for anything but a whole number, so two fallbacks tell the cases apart.
        const qint64 number = value.toInteger(0);
        if (number != value.toInteger(1) || !std::in_range<T>(number))
            return std::nullopt;
        return static_cast<T>(number);
    }
    static QJsonValue encode(T value) { return static_cast<qint64>(value); }
};

template <>
struct JsonCodec<bool> {
    static std::optional<bool> decode(const QJsonValue& value);
    static QJsonValue encode(bool value) { return value; }
};

template <>
struct JsonCodec<double> {
    static std::optional<double> decode(const QJsonValue& value);
    static QJsonValue encode(double value) { return value; }
};

template <>
struct JsonCodec<QString> {
    static std::optional<QString> decode(const QJsonValue& value);
    static QJsonValue encode(const QString& value) { return value; }
};

/// Written in upper case, read in either.
template <>
struct JsonCodec<QUuid> {
    static std::optional<QUuid> decode(const QJsonValue& value);
    static QJsonValue encode(const QUuid& value);
};

/// Seconds since 2001-01-01 00:00 UTC.
template <>
struct JsonCodec<QDateTime> {
    static std::optional<QDateTime> decode(const QJsonValue& value);
    static QJsonValue encode(const QDateTime& value);
};

template <>
struct JsonCodec<QUrl> {
    static std::optional<QUrl> decode(const QJsonValue& value);
    static QJsonValue encode(const QUrl& value) { return value.toString(QUrl::FullyEncoded); }
};

template <typename T>
struct JsonCodec<QList<T>> {
    static std::optional<QList<T>> decode(const QJsonValue& value)
    {
        if (!value.isArray())
            return std::nullopt;
        QList<T> list;
        const QJsonArray array = value.toArray();
        for (const auto& element : array) {
            auto decoded = fromJson<T>(element);
            if (!decoded)
                return std::nullopt;
            list.append(std::move(*decoded));
        }
        return list;
    }
    static QJsonValue encode(const QList<T>& list)
    {
        QJsonArray array;
        for (const T& element : list)
            array.append(toJson(element));
        return array;
    }
};

template <typename T>
struct JsonCodec<QMap<QString, T>> {
    static std::optional<QMap<QString, T>> decode(const QJsonValue& value)
    {
        if (!value.isObject())
            return std::nullopt;
        QMap<QString, T> map;
        const QJsonObject object = value.toObject();
        for (auto member = object.begin(); member != object.end(); ++member) {
            auto decoded = fromJson<T>(member.value());
            if (!decoded)
                return std::nullopt;
            map.insert(member.key(), std::move(*decoded));
        }
        return map;
    }
    static QJsonValue encode(const QMap<QString, T>& map)
    {
        QJsonObject object;
        for (auto member = map.begin(); member != map.end(); ++member)
            object.insert(member.key(), toJson(member.value()));
        return object;
    }
};

} // namespace orv
