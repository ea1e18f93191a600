#include "Support/SmallDisk.h"

#include "Support/Testing.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orv {
namespace {

constexpr int cannotMount = 77;
constexpr auto size = "size=512k";
constexpr auto ballast = ".ballast";

bool writeWhole(const char* path, const QByteArray& text)
{
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written = file >= 0 && ::write(file, text.data(), text.size()) == text.size();
    if (file >= 0)
        ::close(file);
    return written;
}

/// Mounts of its own, as root or else as root of a new user namespace.
bool leaveSharedMounts()
{
    if (::unshare(CLONE_NEWNS) == 0)
        return true;
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && writeWhole("/proc/self/setgroups", "deny")
        && writeWhole("/proc/self/uid_map", QByteArray::number(user) + ' ' + QByteArray::number(user) + " 1")
        && writeWhole("/proc/self/gid_map", QByteArray::number(group) + ' ' + QByteArray::number(group) + " 1");
}

bool mountSmallDisk(const QString& path)
{
    return leaveSharedMounts() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && QDir().mkpath(path) && ::mount("orv-test", qPrintable(path), "tmpfs", 0, size) == 0;
}

} // namespace

SmallDisk::SmallDisk(QString path)
    : m_path(std::move(path))
{
}

void SmallDisk::run(const std::function<void(SmallDisk&)>& body)
{
    const QString path = QDir::home().filePath("small-disk");
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (!mountSmallDisk(path))
            ::_exit(cannotMount);
        SmallDisk disk(path);
        body(disk);
        ::_exit(testing::Test::HasFailure() ? 1 : 0);
    }

    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "The child ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == cannotMount)
        GTEST_SKIP() << "A disk of its own cannot be mounted here.";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "See the failures above.";
}

QString SmallDisk::path(const QString& name) const
{
    return name.isEmpty() ? m_path : m_path + '/' + name;
}

void SmallDisk::fill()
{
    QFile file(path(ballast));
    ASSERT_TRUE(file.open(QIODevice::Append | QIODevice::Unbuffered));
    for (const qsizetype step : {qsizetype(64 << 10), qsizetype(512), qsizetype(1)}) {
        const QByteArray block(step, 'x');
        while (file.write(block) == step) {}
    }
}

void SmallDisk::empty()
{
    ASSERT_TRUE(QFile::remove(path(ballast)));
}

void SmallDisk::makeReadOnly()
{
    ASSERT_EQ(::mount("orv-test", qPrintable(m_path), "tmpfs", MS_REMOUNT | MS_RDONLY, size), 0)
        << std::strerror(errno);
}

} // namespace orv
