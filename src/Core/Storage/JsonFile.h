#pragma once

#include "Base/Observable.h"
#include "Core/Storage/Json.h"

#include <functional>
#include <memory>

namespace orv {

/// One JSON file of the data folder.
///
/// Saves are atomic and happen in order on one background thread, so a slow disk never delays a key press. A file
/// that exists but could not be loaded is renamed to `<name>.bak` (`.bak2`, …) before it is first overwritten.
class JsonFile {
public:
    /// A failed save is logged as "<owner> save failed: <reason>".
    JsonFile(QString path, QString owner, JsonFormat format = JsonFormat::Compact);
    ~JsonFile();
    Q_DISABLE_COPY_MOVE(JsonFile)

    /// Nothing when the file is missing, unreadable or not a `T`.
    template <typename T>
    std::optional<T> load()
    {
        std::optional<T> value = fromJson<T>(read());
        noteLoaded(value.has_value());
        return value;
    }

    /// `afterwards` runs on the writer once the file holds this value or a later one, which may be never.
    template <typename T>
    void save(const T& value, std::function<void()> afterwards = {})
    {
        write(toJson(value), std::move(afterwards));
    }

    /// Returns once every save asked for so far, of any file, is on disk. For quitting.
    static void waitForSaves();

    /// Called on the main thread when a file's saves begin to fail: at its first failure, and at the first after a
    /// save of it that worked. So the user can be told once, not at every change.
    using FailureHandler = std::function<void(const QString& path, const QString& reason)>;
    static void setFailureHandler(FailureHandler handler);

private:
    struct Target;

    [[nodiscard]] QJsonValue read() const;
    void noteLoaded(bool understood);
    void write(const QJsonValue& value, std::function<void()> afterwards);

    std::shared_ptr<Target> m_target;
    JsonFormat m_format;
};

/// A record that is read once and saved whole after every change: the shape of every settings store.
template <typename T>
class Stored : public Observable {
public:
    Stored(QString path, QString owner, JsonFormat format = JsonFormat::Compact)
        : m_file(std::move(path), std::move(owner), format)
        , m_value(m_file.load<T>().value_or(T{}))
    {
    }

    [[nodiscard]] const T& get() const { return m_value; }
    const T* operator->() const { return &m_value; }

    void update(const std::function<void(T&)>& change)
    {
        change(m_value);
        m_file.save(m_value);
        Q_EMIT changed();
    }

    template <typename Member>
    void set(Member T::*member, std::type_identity_t<Member> value)
    {
        update([&](T& record) { record.*member = std::move(value); });
    }

private:
    JsonFile m_file;
    T m_value;
};

} // namespace orv
