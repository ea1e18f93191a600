#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <QStringList>

namespace orv {

/// The desktop's own dialog for choosing files or a folder, the one that its users know, where the desktop runs one.
class FilePicker {
public:
    struct Request {
        enum class Kind { File, Files, Folder };

        Kind kind = Kind::File;
        QString title;
        QString acceptLabel;
        QString startFolder; ///< The dialog's own choice when empty.
        QString filterName;
        QStringList patterns; ///< Such as "*.png"; any file when empty.
        quintptr parentWindow = 0; ///< The X11 window that asks.
    };

    virtual ~FilePicker() = default;

    /// The chosen paths, none when the user cancels. An error when the desktop has no such dialog or it failed, so
    /// that the caller can show one of its own.
    virtual Task<Result<QStringList>> choose(Request request) = 0;
};

/// Where no desktop dialog is to be had.
class NoFilePicker : public FilePicker {
public:
    Task<Result<QStringList>> choose(Request) override { co_return Error{"The desktop has no file chooser."}; }
};

} // namespace orv
