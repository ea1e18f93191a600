#pragma once

#include <QObject>

#include <optional>

namespace orv {

/// What a tool may ask of the application above it. App connects each of these to its window.
class AppRequests : public QObject {
    Q_OBJECT
public:
    static AppRequests& shared();

Q_SIGNALS:
    /// Reopen the launcher, on the tool that was last run from it.
    void launcherWanted();
    /// Opens the Tools window on that tool's page; without an id, on the page that it showed last.
    void toolSettingsWanted(const std::optional<QString>& toolID);
    void permissionsWanted();
};

} // namespace orv
