#include "Platform/DetachedProcess.h"

#include "Platform/FileDescriptor.h"

#include <QProcess>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>

namespace orv {
namespace {

constexpr qsizetype keptErrorBytes = 64 * 1024;

/// Runs in the child, between fork and exec.
void leaveOrv(int standardError)
{
    ::setsid();
    ::dup2(standardError, STDERR_FILENO);
    ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);

    // Ignored and blocked signals survive exec, and would break Ctrl+C in a terminal.
    for (int number = 1; number < NSIG; ++number)
        ::signal(number, SIG_DFL);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

/// Destroying a QProcess kills its child, so this one has no owner: it deletes itself once the child has ended.
QProcess* newProcess(int standardError)
{
    auto* process = new QProcess;
    process->setProcessEnvironment(environmentForOtherPrograms());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([standardError] { leaveOrv(standardError); });
    QObject::connect(process, &QProcess::stateChanged, process, [process](QProcess::ProcessState state) {
        if (state == QProcess::NotRunning)
            process->deleteLater();
    });
    return process;
}

/// Reads the pipe that a program has for standard error.
///
/// A pipe that nobody reads blocks its writer, and a closed one kills it. So a stand-by holds the pipe too, and starts
/// to discard its contents when its own input ends: when this object goes, or Orv does.
class ErrorReader : public QObject {
public:
    ErrorReader(int pipe, QObject* parent)
        : QObject(parent)
        , m_pipe(pipe)
        , m_notifier(pipe, QSocketNotifier::Read)
        , m_standBy(newProcess(pipe))
    {
        m_standBy->start("/bin/sh", {"-c", "read -r _; command -p cat <&2"});
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { m_notifier.setEnabled(readAvailable()); });
    }

    ~ErrorReader() override
    {
        if (m_standBy)
            m_standBy->closeWriteChannel();
    }

    QString text()
    {
        readAvailable();
        return QString::fromUtf8(m_bytes).trimmed();
    }

private:
    bool readAvailable()
    {
        int available = 0;
        if (::ioctl(m_pipe.get(), FIONREAD, &available) != 0 || available == 0)
            return false;
        QByteArray bytes(available, Qt::Uninitialized);
        bytes.truncate(::read(m_pipe.get(), bytes.data(), available));
        m_bytes += bytes.left(keptErrorBytes - m_bytes.size());
        return true;
    }

    FileDescriptor m_pipe;
    QSocketNotifier m_notifier;
    QPointer<QProcess> m_standBy;
    QByteArray m_bytes;
};

Result<> outcomeOfExit(int code, QProcess::ExitStatus status, const QString& errorText)
{
    if (status == QProcess::CrashExit)
        code += 128; // As a shell reports a signal.
    if (code == 0)
        return Done{};
    return Error{errorText.isEmpty() ? QString("Command exited with code %1.").arg(code) : errorText};
}

} // namespace

QProcessEnvironment environmentForOtherPrograms()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QStringList names = environment.keys();
    for (const QString& name : names) {
        if (name.startsWith("ORV_") || name == "DESKTOP_STARTUP_ID" || name == "XDG_ACTIVATION_TOKEN")
            environment.remove(name);
    }
    return environment;
}

Task<Result<DetachedExit>> runDetached(QString program, QStringList arguments, std::chrono::milliseconds patience)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        co_return Error{qt_error_string()};
    FileDescriptor writingEnd(ends[1]);

    // The reader goes with the process, so that what a program writes long after its start is still known at its end.
    const Deferred<Result<DetachedExit>> answer;
    const DetachedExit exit;
    QProcess* process = newProcess(writingEnd.get());
    auto* errors = new ErrorReader(ends[0], process);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, errors, [=](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        const Error failure{QString("“%1” could not be started: %2").arg(program, process->errorString())};
        exit.resolve(failure);
        answer.resolve(failure);
    });
    QObject::connect(process, &QProcess::finished, errors, [=](int code, QProcess::ExitStatus status) {
        const Result<> outcome = outcomeOfExit(code, status, errors->text());
        exit.resolve(outcome);
        answer.resolve(outcome ? Result<DetachedExit>(exit) : outcome.error());
    });
    QTimer::singleShot(patience, errors, [=] { answer.resolve(exit); });
    process->start(program, arguments);
    writingEnd = FileDescriptor();

    co_return co_await answer.result();
}

} // namespace orv
