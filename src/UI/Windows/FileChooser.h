#pragma once

#include "Base/Async.h"

#include <QStringList>
#include <QWidget>

namespace orv {

/// Asks the user for files or a folder, without holding up the rest of the program: in the desktop's own dialog where
/// it has one, else in Qt's.
struct FileChooser {
    enum class Kind { File, Files, Folder };

    Kind kind = Kind::File;
    QString title;
    QString prompt; ///< The title of the accepting button.
    QString startFolder; ///< Where this chooser's last choice was made when empty, else the home folder.
    QString filter; ///< Such as "Images (*.png *.jpg)".
};

/// The chosen paths; none when the user cancels. A panel that asks holds `PanelHost::stayUp()` meanwhile.
Task<QStringList> choosePaths(FileChooser chooser, QWidget* owner);

} // namespace orv
