#pragma once

#include "App/Updates/Installation.h"
#include "Base/Async.h"
#include "Base/LatestRequest.h"
#include "Base/Observable.h"

#include <QTimer>

class QSettings;

namespace orv {

class Loader;
class Workspace;

/// Looks for a newer version, daily and on request, and installs it for the next start.
class Updater : public Observable {
public:
    struct Setup {
        QString version; ///< The running one.
        QString feed;
        QString publicKey; ///< In Base64.
        Installation installation;
        /// A check that is due leaves start-up alone for this long.
        std::chrono::milliseconds grace = 2s;
    };

    enum class State {
        Idle,
        NotSetUp, ///< The build names no feed or no key.
        Checking,
        UpToDate,
        Available,
        AvailableElsewhere, ///< There is a newer version, but the executable is not Orv's to replace.
        Installing,
        Installed,
        Failed,
    };

    Updater(Setup setup, QSettings& defaults, Loader& loader, Workspace& workspace);

    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] const QString& runningVersion() const { return m_setup.version; }
    /// Of the release that was last found.
    [[nodiscard]] QString newVersion() const { return m_release.version.toString(); }
    [[nodiscard]] const QString& failure() const { return m_failure; }

    /// Whether the build names a feed and its key; without them nothing is ever looked for.
    [[nodiscard]] bool isSetUp() const { return !m_setup.feed.isEmpty() && !m_setup.publicKey.isEmpty(); }
    /// Whether what it finds it can install, or only announce.
    [[nodiscard]] bool installsItself() const { return isSetUp() && m_setup.installation.isReplaceable(); }
    [[nodiscard]] bool checksAutomatically() const;
    void setChecksAutomatically(bool checks);

    /// Begins the daily checks, which install what they find.
    void start() { schedule(); }
    /// Records the running version, and posts "Orv updated" when another one ran last.
    void announceUpdateIfNeeded();

    /// Only looks. While a check or an installation is under way, that one's outcome is the answer.
    Task<> check();
    /// Installs the release that is `Available`.
    Task<> install();

private:
    void schedule();
    Task<> checkOnSchedule();
    void fail(const Error& error);
    void notifyUpdated(const QString& version);
    void notifyAvailable();

    Setup m_setup;
    QSettings& m_defaults;
    Loader& m_loader;
    Workspace& m_workspace;

    State m_state = State::Idle;
    Release m_release;
    QVersionNumber m_versionOnDisk;
    QString m_failure;
    QTimer m_nextCheck;
    LatestRequest m_transfer;
};

} // namespace orv
