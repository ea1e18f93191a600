#include "App/Updates/Updater.h"

#include "Base/Log.h"
#include "Core/Service/Loader.h"
#include "Platform/Workspace.h"

#include <QSettings>

namespace orv {

namespace {

constexpr auto automaticChecksKey = "updater.automaticChecks";
constexpr auto lastCheckKey = "updater.lastCheck";
constexpr auto lastRunVersionKey = "updater.lastRunVersion";
constexpr auto mentionedVersionKey = "updater.mentionedVersion";

constexpr std::chrono::milliseconds checkInterval = 24h;
constexpr std::chrono::milliseconds retryInterval = 3h;
constexpr qint64 largestFeed = 64 * 1024;
constexpr qint64 largestExecutable = 256 * 1024 * 1024;

Task<Result<QByteArray>> download(Loader& loader, QUrl url, qint64 limit, Run run)
{
    const HttpRequest request{.url = url, .limit = {.bytes = limit}};
    const Result<HttpReply> reply = co_await loader.send(request, run);
    if (!reply)
        co_return reply.error();
    if (!reply->isSuccess())
        co_return Error{QString("The update server answered with status %1.").arg(reply->status)};
    co_return reply->body;
}

} // namespace

Updater::Updater(Setup setup, QSettings& defaults, Loader& loader, Workspace& workspace)
    : m_setup(std::move(setup))
    , m_defaults(defaults)
    , m_loader(loader)
    , m_workspace(workspace)
    , m_versionOnDisk(QVersionNumber::fromString(m_setup.version))
{
    m_nextCheck.setSingleShot(true);
    connect(&m_nextCheck, &QTimer::timeout, this, [this] { checkOnSchedule(); });
}

bool Updater::checksAutomatically() const
{
    return m_defaults.value(automaticChecksKey, true).toBool();
}

void Updater::setChecksAutomatically(bool checks)
{
    m_defaults.setValue(automaticChecksKey, checks);
    schedule();
    Q_EMIT changed();
}

void Updater::schedule()
{
    m_nextCheck.stop();
    if (!isSetUp() || !checksAutomatically())
        return;
    const std::chrono::seconds sinceLast(QDateTime::currentSecsSinceEpoch()
                                         - m_defaults.value(lastCheckKey).toLongLong());
    m_nextCheck.start(std::clamp(checkInterval - sinceLast, m_setup.grace, checkInterval));
}

Task<> Updater::checkOnSchedule()
{
    const QPointer alive(this);
    co_await check();
    if (alive && checksAutomatically())
        co_await install();
    if (!alive || !checksAutomatically())
        co_return;

    if (m_state == State::Failed) {
        m_nextCheck.start(retryInterval);
        co_return;
    }
    if (m_state == State::AvailableElsewhere)
        notifyAvailable();
    m_defaults.setValue(lastCheckKey, QDateTime::currentSecsSinceEpoch());
    schedule();
}

Task<> Updater::check()
{
    if (m_state == State::Checking || m_state == State::Installing)
        co_return;
    if (!isSetUp())
        co_return publish(m_state, State::NotSetUp);

    const Run run = m_transfer.begin();
    publish(m_state, State::Checking);
    const QUrl address(m_setup.feed);
    const Result<QByteArray> feed = co_await download(m_loader, address, largestFeed, run);
    if (run.cancelled())
        co_return;
    if (!feed)
        co_return fail(feed.error());

    const auto release = Release::fromFeed(*feed, address, QByteArray::fromBase64(m_setup.publicKey.toLatin1()));
    if (!release)
        co_return fail(release.error());

    if (release->isNewerThan(m_versionOnDisk)) {
        m_release = *release;
        publish(m_state, m_setup.installation.isReplaceable() ? State::Available : State::AvailableElsewhere);
    } else {
        const bool awaitsRestart = m_versionOnDisk != QVersionNumber::fromString(m_setup.version);
        m_release = {.version = m_versionOnDisk};
        publish(m_state, awaitsRestart ? State::Installed : State::UpToDate);
    }
}

Task<> Updater::install()
{
    if (m_state != State::Available)
        co_return;

    const Run run = m_transfer.begin();
    publish(m_state, State::Installing);
    const Result<QByteArray> executable = co_await download(m_loader, m_release.url, largestExecutable, run);
    if (run.cancelled())
        co_return;
    if (!executable)
        co_return fail(executable.error());

    const auto replace = [installation = m_setup.installation, release = m_release, bytes = *executable] {
        return installation.replace(release, bytes);
    };
    const Result<> replaced = co_await inBackground(replace);
    if (run.cancelled())
        co_return;
    if (!replaced)
        co_return fail(replaced.error());

    m_versionOnDisk = m_release.version;
    logLine(QString("Version %1 is installed, and runs from the next start.").arg(newVersion()));
    publish(m_state, State::Installed);
}

void Updater::fail(const Error& error)
{
    logLine("Update failed: " + error.message);
    m_failure = error.message;
    publish(m_state, State::Failed);
}

void Updater::announceUpdateIfNeeded()
{
    const QVariant previous = m_defaults.value(lastRunVersionKey);
    if (m_setup.version.isEmpty() || previous == m_setup.version)
        return;
    m_defaults.setValue(lastRunVersionKey, m_setup.version);
    if (previous.isValid())
        notifyUpdated(m_setup.version);
}

void Updater::notifyUpdated(const QString& version)
{
    m_workspace.notify({
        .id = "orv.updated." + version,
        .title = "Orv updated",
        .body = QString("Hey — you've been updated to the latest version (%1).").arg(version),
    });
}

void Updater::notifyAvailable()
{
    if (m_defaults.value(mentionedVersionKey) == newVersion())
        return;
    m_defaults.setValue(mentionedVersionKey, newVersion());
    m_workspace.notify({
        .id = "orv.available." + newVersion(),
        .title = QString("Orv %1 is available").arg(newVersion()),
        .body = "Update it the way you installed it.",
    });
}

} // namespace orv
