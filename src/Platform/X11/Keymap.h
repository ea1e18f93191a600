#pragma once

#include "Platform/Keystrokes.h"

#include <QHash>

#include <optional>

// Xlib's own names.
struct _XDisplay; // NOLINT(bugprone-reserved-identifier)
struct _XkbDesc; // NOLINT(bugprone-reserved-identifier)

namespace orv::x11 {

/// Finds a key for any symbol: one of the user's layout where there is one, else an unused key that it borrows.
/// While it lives Caps Lock is off; afterwards that and the borrowed keys are as they were.
class Keymap {
public:
    struct Key {
        quint8 code = 0;
        bool needsShift = false;
    };

    /// Its layout is the group in force, or `group` where given; the server has at most four.
    explicit Keymap(_XDisplay* display, std::optional<unsigned> group = std::nullopt);
    ~Keymap();
    Q_DISABLE_COPY_MOVE(Keymap)

    [[nodiscard]] std::optional<Key> find(Keysym symbol) const;
    /// How many symbols can be borrowed for at a time.
    [[nodiscard]] qsizetype capacity() const { return m_spareKeys.size() * 2; }
    [[nodiscard]] bool isInLayout(Keysym symbol) const { return m_layout.contains(symbol); }
    [[nodiscard]] bool hadLocks() const { return m_suspendedLocks != 0; }
    /// Whether it could read the layout that it was asked for.
    [[nodiscard]] bool hasLayout() const { return !m_layout.isEmpty(); }
    [[nodiscard]] bool hasBorrowedKeys() const { return !m_borrowed.isEmpty(); }

    /// Puts `symbols` on the spare keys, in place of those that were there.
    void borrowKeysFor(const QList<Keysym>& symbols);
    /// Leaves the borrowed keys as they are when it goes, for keys pressed on them that are still to be read.
    void keepBorrowedKeys() { m_keepsBorrowedKeys = true; }
    /// Whether the borrowed keys are gone, as they are once a key of another keyboard was pressed.
    [[nodiscard]] bool wasReplaced() const;

private:
    [[nodiscard]] unsigned groupCount() const;
    void readLayout(unsigned state);

    _XDisplay* m_display;
    _XkbDesc* m_description;
    unsigned m_suspendedLocks = 0;
    QHash<Keysym, Key> m_layout;
    QHash<Keysym, Key> m_borrowed;
    QList<quint8> m_spareKeys;
    bool m_keepsBorrowedKeys = false;
};

} // namespace orv::x11
