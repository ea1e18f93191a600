#pragma once

#include <QString>

#include <gio/gio.h>
#include <optional>

namespace orv {

/// A D-Bus value, or none. Peers may send anything, so asking for a part that is not there gives none, never a crash.
class Variant {
public:
    Variant() = default;
    /// Shares `value`; a floating one becomes its own.
    Variant(GVariant* value);
    /// Takes over the caller's reference.
    static Variant adopt(GVariant* value);

    /// Builds a value from GVariant's text format. Text for a `%s` or `%o` may be a QString; for `%*`, give a Variant.
    template <typename... Arguments>
    static Variant of(const char* format, const Arguments&... arguments)
    {
        return g_variant_new_parsed(format, plain(encoded(arguments))...);
    }
    static Variant array(const char* elementType, const QList<Variant>& elements);
    static Variant tuple(const QList<Variant>& elements);

    explicit operator bool() const { return m_value != nullptr; }
    [[nodiscard]] GVariant* get() const { return m_value.get(); }

    /// A member of a tuple or array, and the value under a dictionary's key. Boxed values come unboxed.
    [[nodiscard]] Variant at(size_t index) const;
    [[nodiscard]] Variant operator[](const char* key) const;
    [[nodiscard]] QList<Variant> elements() const;

    [[nodiscard]] QString text() const;
    /// Any number, and a boolean as 0 or 1.
    [[nodiscard]] std::optional<double> number() const;

private:
    template <typename T>
    static const T& encoded(const T& value)
    {
        return value;
    }
    static QByteArray encoded(const QString& text) { return text.toUtf8(); }
    template <typename T>
    static auto plain(const T& value)
    {
        return value;
    }
    static const char* plain(const QByteArray& text) { return text.constData(); }
    static GVariant* plain(const Variant& value) { return value.get(); }

    [[nodiscard]] bool is(const char* type) const;
    [[nodiscard]] Variant unboxed() const;

    std::shared_ptr<GVariant> m_value;
};

} // namespace orv
