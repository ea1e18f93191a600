#pragma once

#include <QObject>

namespace orv {

/// A physical key with its modifiers. `Qt::MetaModifier` is Super.
struct KeyChord {
    quint32 evdevCode = 0;
    Qt::KeyboardModifiers modifiers;

    bool operator==(const KeyChord&) const = default;
};

/// Key combinations that reach Orv whichever application has the focus.
class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    struct Shortcut {
        QString id;
        QString description; ///< For desktops that list an application's shortcuts to the user.
        KeyChord chord;
    };

    /// Claims the combination, replacing an earlier one of that id. `refused` may follow at once or later.
    virtual void bind(const Shortcut& shortcut) = 0;
    virtual void unbind(const QString& id) = 0;

Q_SIGNALS:
    /// Once for each press, however long the key is held.
    void pressed(const QString& id);
    /// The combination is taken, by another application or by another id.
    void refused(const QString& id);
    /// The desktop binds none of them: it has no way to, or its way failed. `orv --press` then has to be bound in the
    /// desktop's own settings.
    void unavailable();
};

} // namespace orv
