#pragma once

#include <QObject>

namespace orv {

/// What a tool may ask of the application above it. App connects each of these to its window.
class AppRequests : public QObject {
    Q_OBJECT
public:
    static AppRequests& shared();

Q_SIGNALS:
    /// Reopen the launcher, on the tool that was last run from it.
    void launcherWanted();
    void toolSettingsWanted(const QString& toolID);
    void permissionsWanted();
};

} // namespace orv
