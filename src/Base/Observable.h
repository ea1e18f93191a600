#pragma once

#include <QObject>

namespace orv {

/// State that views follow: it says that something changed, and they read what they need again.
class Observable : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();

protected:
    /// Assigns `value` to one of this object's members and announces it, unless it is equal already.
    template <typename T, typename U>
    void publish(T& member, U&& value)
    {
        if (member == value)
            return;
        member = std::forward<U>(value);
        Q_EMIT changed();
    }
};

/// One observable value, for state that is too small for a model of its own.
template <typename T>
class Published : public Observable {
public:
    explicit Published(T value = {})
        : m_value(std::move(value))
    {
    }

    [[nodiscard]] const T& get() const { return m_value; }
    void set(T value) { publish(m_value, std::move(value)); }

private:
    T m_value;
};

} // namespace orv
