#include "Support/Desktop/Process.h"

#include "Support/Desktop/Waiting.h"

#include <csignal>
#include <unistd.h>

namespace orv {

namespace {

// Its input ends when the test does, in whatever way. SIGTERM comes first so that the X server removes its socket.
constexpr auto watchdogScript = R"(
    trap '' TERM HUP
    read -r orderly
    kill -TERM 0
    kill -CONT 0
    [ "$orderly" ] || sleep 1
    chmod -R u+rwX "$1"
    rm -rf "$1"
    kill -KILL 0
)";

} // namespace

Sandbox::Sandbox()
{
    QTemporaryDir folder(QDir::tempPath() + "/orv-XXXXXX");
    if (!folder.isValid())
        abandon("No temporary folder: " + folder.errorString());
    folder.setAutoRemove(false);
    m_folder = folder.path();

    m_watchdog.setChildProcessModifier([] { setpgid(0, 0); });
    m_watchdog.start("/bin/sh", {"-c", watchdogScript, "watchdog", m_folder});
    m_watchdog.waitForStarted();
}

Sandbox::~Sandbox()
{
    m_watchdog.write("yes\n");
    m_watchdog.waitForFinished();
}

Process::Process(const Sandbox& sandbox, const QStringList& command, const QProcessEnvironment& environment,
                 const QByteArray& input)
{
    static int count = 0;
    m_files = sandbox.path(QString("processes/%1").arg(++count));
    writeFile(m_files + ".in", input);

    m_process.setStandardInputFile(m_files + ".in");
    m_process.setStandardOutputFile(m_files + ".out");
    m_process.setStandardErrorFile(m_files + ".err");
    m_process.setProcessEnvironment(environment);
    m_process.setWorkingDirectory(environment.value("HOME"));
    m_process.setChildProcessModifier([group = sandbox.group()] { setpgid(0, group); });
    m_process.start(command.first(), command.mid(1));
    if (!m_process.waitForStarted())
        abandon(QString("Could not start %1 (%2). Run scripts/setup.").arg(command.first(), m_process.errorString()));
    m_id = static_cast<pid_t>(m_process.processId());
}

Process::~Process()
{
    signal(SIGTERM);
    signal(SIGCONT);
    if (isRunning() && !m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool Process::isRunning()
{
    return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0);
}

QByteArray Process::output() const
{
    return contentsOf(m_files + ".out");
}

QString Process::errors() const
{
    return QString::fromUtf8(contentsOf(m_files + ".err"));
}

void Process::signal(int number)
{
    if (isRunning())
        kill(m_id, number);
}

int Process::wait()
{
    waitUntil(m_process.program() + " ends", [this] { return !isRunning(); });
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

} // namespace orv
