#pragma once

#include "Support/Desktop/Onlooker.h"

#include <QJsonObject>

namespace orv {

/// The real program on a virtual desktop. A crash, a sanitizer's report or a failure to quit fails the test, and
/// a test that failed prints the program's log and leaves a screenshot in the build folder's `failures/`.
class OrvApp : public Onlooker {
public:
    explicit OrvApp(VirtualDesktop& desktop);
    ~OrvApp();
    Q_DISABLE_COPY_MOVE(OrvApp)

    // What the next start uses

    QString executable;
    /// Added to the desktop's environment.
    QMap<QString, QString> environment;
    /// Becomes `settings.json` unless that file exists: a finished first run. Empty it to be a new user.
    QJsonObject settings;
    /// Whether the program describes its windows to `sees` and `click`. Measurements do without.
    bool isAccessible = true;

    /// Makes `executable` a copy at `path`, which the program may replace.
    void installAt(const QString& path);

    /// A path in Orv's data folder.
    [[nodiscard]] QString data(const QString& relativePath = {}) const;
    void seed(const QString& relativePath, const QByteArray& bytes) const { writeFile(data(relativePath), bytes); }
    /// A JSON object of the data folder as it is now; empty when there is none.
    [[nodiscard]] QJsonObject stored(const QString& relativePath) const;

    /// Returns once the hot keys work.
    void start(const QStringList& arguments = {});
    /// Returns at once.
    void launch(const QStringList& arguments = {});
    [[nodiscard]] bool isReady();
    /// Sends SIGTERM and waits for a clean end.
    void quit();
    void restart();
    /// Waits for a clean end that the test has caused in another way.
    void waitForExit();
    /// The same for a program that starts itself again. Returns once the new one is ready; that one goes with the
    /// desktop.
    void waitForRelaunch();
    /// Ends it as a power cut would.
    void kill();

    [[nodiscard]] Process& process() { return m_process.value(); }
    /// Runs a second `orv` to its end.
    std::unique_ptr<Process> runAgain(const QStringList& arguments = {});

    /// The standard error of every start so far.
    [[nodiscard]] QString log() const;
    [[nodiscard]] testing::AssertionResult logs(const QString& text) const;

private:
    [[nodiscard]] QProcessEnvironment fullEnvironment();
    void forgetProcess();
    void saveScreenshot();

    std::optional<Process> m_process;
    QString m_earlierLog;
};

} // namespace orv
