#include "App/Relaunch.h"

#include "Core/Panels/ToastController.h"
#include "Platform/FileDescriptor.h"

#include <fcntl.h>
#include <spawn.h>

namespace orv {

Result<> startAfterExit(const QString& executable)
{
    if (const QFileInfo file(executable); !file.isFile() || !file.isExecutable())
        return Error{QString("“%1” is no longer there.").arg(executable)};

    // A shell reads a pipe whose writing end only this process holds, and never closes.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return Error{qt_error_string()};
    const FileDescriptor readingEnd(ends[0]);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, readingEnd.get(), STDIN_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const QByteArray path = QFile::encodeName(executable);
    const char* command[] = {"sh", "-c", R"(read -r _; exec "$1")", "orv", path.constData(), nullptr};
    const int failure = posix_spawn(nullptr, "/bin/sh", &files, &attributes, const_cast<char**>(command), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);

    if (failure == 0)
        return Done{};
    ::close(ends[1]);
    return Error{qt_error_string(failure)};
}

void relaunchApp()
{
    const Result<> arranged = startAfterExit(QCoreApplication::applicationFilePath());
    if (arranged) {
        QCoreApplication::exit();
        return;
    }
    ToastController::shared().show({.icon = "exclamationmark.triangle.fill",
                                    .iconColor = Theme::orange,
                                    .title = "Couldn't reopen Orv",
                                    .detail = arranged.error().message,
                                    .detailLineLimit = 2,
                                    .detailMonospaced = false},
                                   6s);
}

} // namespace orv
