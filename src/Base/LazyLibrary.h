#pragma once

#include <QLibrary>

#include <mutex>

namespace orv {

/// A shared library that is loaded when a function of it is first asked for, rather than with the program: most
/// runs never need it, and each library loaded at start delays the hot keys.
class LazyLibrary {
public:
    /// `soname` is the name the library is loaded by, such as "libsodium.so.23".
    explicit LazyLibrary(const char* soname)
        : m_soname(soname)
    {
    }

    /// Null when the library or the function is missing.
    template <typename Function>
    Function* function(const char* name)
    {
        std::call_once(m_loading, [this] {
            m_library.setFileName(QString::fromLatin1(m_soname));
            m_library.load();
        });
        return reinterpret_cast<Function*>(m_library.resolve(name));
    }

private:
    const char* m_soname;
    std::once_flag m_loading;
    QLibrary m_library;
};

} // namespace orv
