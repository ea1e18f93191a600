#pragma once

#include "Base/Async.h"
#include "Base/Observable.h"
#include "Base/Result.h"

#include <QUrl>

namespace orv {

/// The desktop's small courtesies. None of them waits, and each does nothing where the desktop lacks it.
/// It is `changed` when one of the user's desktop settings changes.
class Workspace : public Observable {
public:
    enum class Sound { Complete, Bell };

    struct Notification {
        QString id; ///< A later notification of the same id replaces this one.
        QString title;
        QString body;
    };

    virtual void play(Sound sound) = 0;
    /// Posts it with the default sound.
    virtual void notify(const Notification& notification) = 0;
    /// Opens a web address, file or folder with its usual application.
    virtual void open(const QUrl& url) = 0;
    /// Shows the file, selected, in the file manager.
    virtual void reveal(const QString& path) = 0;

    [[nodiscard]] virtual bool reducesMotion() const = 0;
    [[nodiscard]] virtual bool prefersDark() const = 0;
};

} // namespace orv
