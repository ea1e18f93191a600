#pragma once

#include <concepts>
#include <functional>

namespace orv {

/// What a view shows: a constant, or a function that is asked again whenever the view's window refreshes.
template <typename T>
class Value {
public:
    template <typename Constant>
    requires(std::convertible_to<Constant, T> && !std::invocable<Constant>) Value(Constant constant)
        : m_constant(std::move(constant))
    {
    }

    template <std::invocable Source>
    Value(Source source)
        : m_source(std::move(source))
    {
    }

    T operator()() const { return m_source ? m_source() : m_constant; }
    [[nodiscard]] bool isConstant() const { return !m_source; }

    /// A value that follows this one through `transform`.
    template <typename Transform>
    auto map(Transform transform) const -> Value<std::invoke_result_t<Transform, T>>
    {
        if (isConstant())
            return transform(m_constant);
        return [source = m_source, transform] { return transform(source()); };
    }

private:
    T m_constant{};
    std::function<T()> m_source;
};

/// What a control edits. The control keeps no state: after `set` it shows whatever `get` then says.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;
};

/// Edits one member of a store's record: `binding(preferences, &Preferences::swipeToDismiss)`.
template <typename Store, typename Record, typename T>
Binding<T> binding(Store& store, T Record::*member)
{
    return {[&store, member] { return store.get().*member; },
            [&store, member](const T& value) { store.set(member, value); }};
}

/// Edits anything with `get()` and `set()`, such as a `Published`.
template <typename Holder>
auto binding(Holder& holder) -> Binding<std::decay_t<decltype(holder.get())>>
{
    return {[&holder] { return holder.get(); }, [&holder](const auto& value) { holder.set(value); }};
}

using Action = std::function<void()>;

} // namespace orv
