#include "Support/Desktop/OrvApp.h"

#include <QRegularExpression>

#include <csignal>
#include <iostream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {

namespace {

/// Calls as a second instance would, says nothing, and waits to be hung up on.
bool answersOn(const QString& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    qstrncpy(address.sun_path, qPrintable(path), sizeof address.sun_path);
    pollfd call{.fd = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0), .events = POLLIN};
    const bool isAnswered = connect(call.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && shutdown(call.fd, SHUT_WR) == 0 && poll(&call, 1, 1000) == 1;
    close(call.fd);
    return isAnswered;
}

} // namespace

OrvApp::OrvApp(VirtualDesktop& desktop)
    : Onlooker(desktop)
    , executable(qEnvironmentVariable("EXECUTABLE_UNDER_TEST", QCoreApplication::applicationDirPath() + "/orv"))
    , settings{{"hotkeys", QJsonObject()},
               {"disabledTools", QJsonArray()},
               {"onboardingCompleted", true},
               {"privacyAccepted", true}}
{
}

OrvApp::~OrvApp()
{
    const auto hasFailed = [] { return testing::Test::HasFailure() || std::uncaught_exceptions() > 0; };
    if (hasFailed())
        saveScreenshot();
    try {
        if (m_process)
            quit();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }

    static const QRegularExpression report("ERROR: \\w+Sanitizer|: runtime error: ");
    EXPECT_FALSE(log().contains(report)) << "A sanitizer reported a fault.";
    if (hasFailed())
        std::cout << "Orv's log:\n" << log().toStdString() << std::endl;
}

void OrvApp::installAt(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    m_desktop.run({"strip", "-o", path, executable});
    executable = path;
}

QString OrvApp::data(const QString& relativePath) const
{
    return m_desktop.home(".local/share/Orv/" + relativePath);
}

QJsonObject OrvApp::stored(const QString& relativePath) const
{
    return QJsonDocument::fromJson(contentsOf(data(relativePath))).object();
}

QProcessEnvironment OrvApp::fullEnvironment()
{
    QProcessEnvironment full = m_desktop.environment;
    // The desktop's libraries keep much until the end; the unit tests look for leaks.
    full.insert("ASAN_OPTIONS", "detect_leaks=0");
    full.insert("UBSAN_OPTIONS", "print_stacktrace=1");
    // Whatever addresses this build was given, a test reaches only those that it names.
    for (const char* name : {"ORV_API_HOST", "ORV_UPLOAD_HOST", "ORV_UPDATE_FEED"})
        full.insert(name, full.value(name));
    if (isAccessible && m_desktop.accessibilityBus().isConnected())
        full.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    for (const auto& [name, value] : environment.asKeyValueRange())
        full.insert(name, value);
    return full;
}

void OrvApp::launch(const QStringList& arguments)
{
    if (m_process)
        abandon("Orv is running already.");
    if (!settings.isEmpty() && !QFile::exists(data("settings.json")))
        seed("settings.json", QJsonDocument(settings).toJson());
    m_process.emplace(m_desktop.sandbox(), QStringList{executable} + arguments, fullEnvironment());
}

bool OrvApp::isReady()
{
    // Answering a second instance is the last step of start-up.
    const QDir folder(m_desktop.environment.value("XDG_RUNTIME_DIR") + "/orv");
    return std::ranges::any_of(folder.entryList({"*.socket"}, QDir::System),
                               [&](const QString& name) { return answersOn(folder.filePath(name)); });
}

void OrvApp::start(const QStringList& arguments)
{
    launch(arguments);
    waitUntil("Orv has started", [this] { return !process().isRunning() || isReady(); });
    if (!process().isRunning())
        abandon("Orv ended while it started.");
}

void OrvApp::quit()
{
    process().signal(SIGTERM);
    waitForExit();
}

void OrvApp::restart()
{
    quit();
    start();
}

void OrvApp::waitForExit()
{
    EXPECT_EQ(process().wait(), 0) << "Orv crashed or failed.";
    forgetProcess();
}

void OrvApp::waitForRelaunch()
{
    waitForExit();
    waitUntil("Orv has started again", [this] { return isReady(); });
}

void OrvApp::kill()
{
    process().signal(SIGKILL);
    process().wait();
    forgetProcess();
}

void OrvApp::forgetProcess()
{
    m_earlierLog = log();
    m_process.reset();
}

std::unique_ptr<Process> OrvApp::runAgain(const QStringList& arguments)
{
    auto second =
        std::make_unique<Process>(m_desktop.sandbox(), QStringList{executable} + arguments, fullEnvironment());
    second->wait();
    return second;
}

QString OrvApp::log() const
{
    return m_earlierLog + (m_process ? m_process->errors() : QString());
}

testing::AssertionResult OrvApp::logs(const QString& text) const
{
    return comesTrue([&] { return log().contains(text); }, [&] { return "the log lacks \"" + text + '"'; });
}

void OrvApp::saveScreenshot()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString("%1.%2.png").arg(test->test_suite_name(), test->name()).replace('/', '-');
    const QDir folder(QCoreApplication::applicationDirPath() + "/failures");
    if (folder.mkpath(".") && m_desktop.screenshot().save(folder.filePath(name)))
        std::cout << "The screen at the end: " << folder.filePath(name).toStdString() << std::endl;
}

} // namespace orv
