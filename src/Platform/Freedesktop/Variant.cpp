#include "Platform/Freedesktop/Variant.h"

namespace orv {
namespace {

std::vector<GVariant*> valuesOf(const QList<Variant>& elements)
{
    std::vector<GVariant*> values;
    for (const Variant& element : elements)
        values.push_back(element.get());
    return values;
}

} // namespace

Variant::Variant(GVariant* value)
    : Variant(adopt(value ? g_variant_ref_sink(value) : nullptr))
{
}

Variant Variant::adopt(GVariant* value)
{
    Variant variant;
    if (value)
        variant.m_value.reset(value, g_variant_unref);
    return variant;
}

Variant Variant::array(const char* elementType, const QList<Variant>& elements)
{
    return g_variant_new_array(G_VARIANT_TYPE(elementType), valuesOf(elements).data(), elements.size());
}

Variant Variant::tuple(const QList<Variant>& elements)
{
    return g_variant_new_tuple(valuesOf(elements).data(), elements.size());
}

bool Variant::is(const char* type) const
{
    return m_value && g_variant_is_of_type(get(), G_VARIANT_TYPE(type));
}

Variant Variant::unboxed() const
{
    return is("v") ? adopt(g_variant_get_variant(get())).unboxed() : *this;
}

Variant Variant::at(size_t index) const
{
    if (!m_value || !g_variant_is_container(get()) || index >= g_variant_n_children(get()))
        return {};
    return adopt(g_variant_get_child_value(get(), index)).unboxed();
}

Variant Variant::operator[](const char* key) const
{
    return is("a{s*}") ? adopt(g_variant_lookup_value(get(), key, nullptr)).unboxed() : Variant();
}

QList<Variant> Variant::elements() const
{
    QList<Variant> list;
    while (const Variant element = at(list.size()))
        list.append(element);
    return list;
}

QString Variant::text() const
{
    return is("s") || is("o") ? QString::fromUtf8(g_variant_get_string(get(), nullptr)) : QString();
}

std::optional<double> Variant::number() const
{
    if (is("b"))
        return g_variant_get_boolean(get());
    if (is("u"))
        return g_variant_get_uint32(get());
    if (is("i"))
        return g_variant_get_int32(get());
    if (is("d"))
        return g_variant_get_double(get());
    return std::nullopt;
}

} // namespace orv
