#pragma once

#include "Base/Result.h"

namespace orv {

/// The value of a desktop entry's `Exec` key that starts the program at that path, whatever characters it holds.
[[nodiscard]] QString execValueFor(QString path);

/// The desktop entry by which the desktop's portal knows Orv's application id. The installed package brings one; a
/// build started from its tree has none, and then the portal refuses it what needs an id, such as global shortcuts
/// (xdg-desktop-portal 1.22 and later). Where no other entry of that name is found, one that starts this executable
/// is written to `applications` (the user's `~/.local/share/applications`), hidden from menus; where another is
/// found, such as the package's, the written one goes again, so that it hides nothing.
class PortalDesktopEntry {
public:
    /// `applications` is where the user's entries go; `others` are the folders where the system's are looked for.
    PortalDesktopEntry(QString applications, QStringList others, QString executablePath);

    /// Writes, refreshes or removes the entry as above.
    Result<> update() const;
    /// Does so for the running executable in the user's folders, in a Wayland session, and logs a failure. Call it
    /// before the application object is made: Qt, too, names the application to the portal as it starts.
    static void updateForThisProgram();

    [[nodiscard]] QString path() const { return m_path; }

private:
    QString m_path;
    QStringList m_others;
    QString m_executablePath;
};

} // namespace orv
