#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace orv {

/// Why something did not happen, in words fit to show to the user.
struct Error {
    enum class Kind { Failed, Cancelled };

    QString message;
    Kind kind = Kind::Failed;

    static Error cancellation() { return {QStringLiteral("Cancelled."), Kind::Cancelled}; }
    [[nodiscard]] bool isCancellation() const { return kind == Kind::Cancelled; }
    bool operator==(const Error&) const = default;
};

/// The value of a success that has nothing to hand back.
struct Done {
    bool operator==(const Done&) const = default;
};

/// A value, or the error that stood in its way.
template <typename T = Done, typename E = Error>
class [[nodiscard]] Result {
public:
    Result(T value)
        : m_outcome(std::in_place_index<0>, std::move(value))
    {
    }
    Result(E error)
        : m_outcome(std::in_place_index<1>, std::move(error))
    {
    }

    explicit operator bool() const { return m_outcome.index() == 0; }

    const T& operator*() const& { return std::get<0>(m_outcome); }
    T& operator*() & { return std::get<0>(m_outcome); }
    T operator*() && { return std::get<0>(std::move(m_outcome)); }
    const T* operator->() const { return &std::get<0>(m_outcome); }
    T* operator->() { return &std::get<0>(m_outcome); }

    [[nodiscard]] const E& error() const { return std::get<1>(m_outcome); }

private:
    std::variant<T, E> m_outcome;
};

} // namespace orv
