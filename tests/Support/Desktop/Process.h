#pragma once

#include <QProcess>

#include <memory>

namespace orv {

/// A temporary folder and a process group that both go with this object, or with the test if that crashes.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    [[nodiscard]] QString path(const QString& relativePath) const { return m_folder + '/' + relativePath; }
    [[nodiscard]] pid_t group() const { return static_cast<pid_t>(m_watchdog.processId()); }

private:
    QString m_folder;
    QProcess m_watchdog;
};

/// A program that runs in a sandbox until it ends or this object does. What it prints is kept in files.
class Process {
public:
    Process(const Sandbox& sandbox, const QStringList& command, const QProcessEnvironment& environment,
            const QByteArray& input = {});
    ~Process();
    Q_DISABLE_COPY_MOVE(Process)

    [[nodiscard]] pid_t id() const { return m_id; }
    [[nodiscard]] bool isRunning();
    [[nodiscard]] QByteArray output() const;
    [[nodiscard]] QString errors() const;

    void signal(int number);
    /// Waits for the end and gives the exit status, or -1 when a signal ended it.
    int wait();

private:
    QProcess m_process;
    QString m_files;
    pid_t m_id = 0;
};

} // namespace orv
