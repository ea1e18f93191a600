#include "App/AppDelegate.h"
#include "App/DataFolderMigration.h"
#include "Base/AppPaths.h"
#include "Base/BuildSettings.h"
#include "Base/Log.h"
#include "Platform/Desktop.h"
#include "Platform/DesktopEntry.h"
#include "Platform/SingleInstance.h"
#include "UI/FontCacheRelease.h"

#include <QApplication>

#include <cstdio>
#include <malloc.h>

namespace orv {
namespace {

constexpr auto usage = R"(Usage: orv [OPTION]
Small tools for people who work with terminal coding agents, each one shortcut away.
Starts Orv in the tray, or opens the menu of the one that is running.

  --press ID   do what a shortcut does, in the running Orv: ID is a tool's id,
               or launcher, settings, tools or shortcuts
  --help       show this text
  --version    show the version
)";

int statusOf(const Result<>& outcome)
{
    if (!outcome)
        logLine("orv: " + outcome.error().message);
    return outcome ? EXIT_SUCCESS : EXIT_FAILURE;
}

int runInTray(int& argc, char** argv)
{
    SingleInstance instance(AppPaths::data());
    if (!instance.claim())
        return statusOf(SingleInstance::send(AppPaths::data(), AppDelegate::menuRequest));
    if (const Result<> display = prepareDisplay(); !display)
        return statusOf(display);
    moveOlderDataFolder(AppPaths::dataHome());
    // Pictures of whole screens are made and dropped on pool threads. By default the allocator, having returned one
    // such block to the system, keeps the next ones in that thread's arena, where they stay as holes after they are
    // freed: every region selection added a megabyte or more. A fixed threshold hands each one back.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);

    PortalDesktopEntry::updateForThisProgram();
    QApplication::setApplicationName("Orv");
    QApplication::setDesktopFileName(BuildSettings::appID.value());
    // Tools, windows and back ends last until the process ends, so the application object must too.
    [[maybe_unused]] static const auto* application = new QApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // A pool thread that expired would wake the idle process.
    for (QThreadPool* pool : {QThreadPool::globalInstance(), backgroundPool()})
        pool->setExpiryTimeout(-1);
    FontCacheRelease::install();
    Desktop::shared() = Desktop::detect();

    static auto* delegate = new AppDelegate;
    delegate->start();
    instance.listen([](const QString& request) { return delegate->answer(request); });

    const int status = QApplication::exec();
    AppDelegate::flush();
    // Work still running on a pool thread, such as a thumbnail being written, would otherwise meet the program's
    // globals as they are destroyed. It is short work on files and pictures, so the wait is short too.
    for (QThreadPool* pool : {backgroundPool(), QThreadPool::globalInstance()})
        pool->waitForDone(5000);
    return status;
}

} // namespace
} // namespace orv

int main(int argc, char** argv)
{
    using namespace orv;

    const QStringList arguments(argv + 1, argv + argc);
    if (arguments.isEmpty())
        return runInTray(argc, argv);
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"})
        return std::fputs(usage, stdout) < 0;
    if (arguments == QStringList{"--version"})
        return std::printf("Orv %s\n", qPrintable(BuildSettings::version())) < 0;
    if (arguments.size() == 2 && arguments.first() == "--press")
        return statusOf(SingleInstance::send(AppPaths::data(), AppDelegate::pressRequest + arguments.last()));

    logLine(QString("orv: cannot understand “%1”; see orv --help.").arg(arguments.join(' ')));
    return 2;
}
