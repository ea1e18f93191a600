#include "Platform/SingleInstance.h"

#include "Base/Async.h"
#include "Base/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <fcntl.h>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>

namespace orv {
namespace {

constexpr auto answerDeadline = 10s;
constexpr qsizetype longestPacket = 4096;

// A packet starts with a mark, as an empty one could not be told from a hang-up.
constexpr char messageMark = '>';
constexpr char doneMark = '+';
constexpr char refusalMark = '-';

FileDescriptor openPrivateFolder(const QString& parent)
{
    if (!parent.startsWith('/'))
        return FileDescriptor();
    const QByteArray path = QFile::encodeName(parent + "/orv");
    ::mkdir(path.constData(), 0700);
    FileDescriptor folder(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (::fstat(folder.get(), &status) != 0 || status.st_uid != ::geteuid() || ::fchmod(folder.get(), 0700) != 0)
        return FileDescriptor();
    return folder;
}

/// Where the instances of one data folder find each other.
class MeetingPoint {
public:
    explicit MeetingPoint(const QString& dataFolder)
        : m_folder(openPrivateFolder(qEnvironmentVariable("XDG_RUNTIME_DIR")))
    {
        if (!m_folder.isOpen()) {
            const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            QDir().mkpath(cache);
            m_folder = openPrivateFolder(cache);
        }
        std::error_code ignored;
        const auto path = std::filesystem::weakly_canonical(QFile::encodeName(dataFolder).toStdString(), ignored);
        m_name = QCryptographicHash::hash(path.c_str(), QCryptographicHash::Sha256).toHex().left(16);
    }

    [[nodiscard]] FileDescriptor openLock() const
    {
        return FileDescriptor(::open(path(".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    }

    [[nodiscard]] sockaddr_un address() const
    {
        sockaddr_un address{.sun_family = AF_UNIX};
        qstrncpy(address.sun_path, path(".socket").constData(), sizeof address.sun_path);
        return address;
    }

private:
    // Going through the descriptor keeps a deep folder within the 108 bytes of a socket's address.
    [[nodiscard]] QByteArray path(const char* suffix) const
    {
        return "/proc/self/fd/" + QByteArray::number(m_folder.get()) + '/' + m_name + suffix;
    }

    FileDescriptor m_folder;
    QByteArray m_name;
};

bool isLocked(const FileDescriptor& file)
{
    struct flock lock = {.l_type = F_WRLCK};
    return ::fcntl(file.get(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool isSameUser(const FileDescriptor& socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket.get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

void sendPacket(int socket, char mark, const QString& text)
{
    const QByteArray packet = (mark + text.toUtf8()).left(longestPacket);
    ::send(socket, packet.constData(), packet.size(), MSG_NOSIGNAL);
}

QByteArray receivePacket(int socket)
{
    QByteArray packet(longestPacket, Qt::Uninitialized);
    return packet.left(std::max<ssize_t>(::recv(socket, packet.data(), packet.size(), 0), 0));
}

} // namespace

SingleInstance::SingleInstance(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{
}

bool SingleInstance::claim()
{
    const MeetingPoint point(m_dataFolder);
    m_lock = point.openLock();
    struct flock lock = {.l_type = F_WRLCK};
    if (::fcntl(m_lock.get(), F_OFD_SETLK, &lock) != 0 && (errno == EAGAIN || errno == EACCES))
        return false;

    // With the lock held, a socket that is there was left by a crash.
    const sockaddr_un address = point.address();
    ::unlink(address.sun_path);
    m_socket = FileDescriptor(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (::bind(m_socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_socket.get(), SOMAXCONN) != 0) {
        logLine("Later starts cannot reach this instance: " + qt_error_string(errno));
        m_socket = FileDescriptor();
    }
    return true;
}

void SingleInstance::listen(Handler handler)
{
    m_handler = std::move(handler);
    if (!m_socket.isOpen())
        return;
    auto* callers = new QSocketNotifier(m_socket.get(), QSocketNotifier::Read, this);
    connect(callers, &QSocketNotifier::activated, this, &SingleInstance::accept);
}

void SingleInstance::accept()
{
    const auto peer =
        std::make_shared<FileDescriptor>(::accept4(m_socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!isSameUser(*peer))
        return;
    auto* notifier = new QSocketNotifier(peer->get(), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, peer, notifier] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        const QByteArray packet = receivePacket(peer->get());
        if (!packet.startsWith(messageMark))
            return;
        const Result<> outcome = m_handler(QString::fromUtf8(packet.mid(1)));
        sendPacket(peer->get(), outcome ? doneMark : refusalMark, outcome ? QString() : outcome.error().message);
    });
}

Result<> SingleInstance::send(QString dataFolder, QString message)
{
    const Error silence{"Orv is running but does not answer."};
    const MeetingPoint point(dataFolder);
    const sockaddr_un address = point.address();
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    const timeval limit{.tv_sec = answerDeadline.count()};
    for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
        ::setsockopt(socket.get(), SOL_SOCKET, option, &limit, sizeof limit);

    // An instance that is just starting holds the lock a moment before it listens.
    const QDeadlineTimer deadline(answerDeadline);
    while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (!isLocked(point.openLock()))
            return Error{"Orv is not running."};
        if (deadline.hasExpired())
            return silence;
        std::this_thread::sleep_for(10ms);
    }
    if (!isSameUser(socket))
        return Error{"Orv's socket belongs to another user."};

    sendPacket(socket.get(), messageMark, message);
    const QByteArray answer = receivePacket(socket.get());
    if (answer.startsWith(doneMark))
        return Done{};
    return answer.startsWith(refusalMark) ? Error{QString::fromUtf8(answer.mid(1))} : silence;
}

} // namespace orv
