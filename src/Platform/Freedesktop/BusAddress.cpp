#include "Platform/Freedesktop/BusAddress.h"

#include "Platform/FileDescriptor.h"

#include <QFile>
#include <QRegularExpression>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace orv {

QByteArray sessionBusAddress()
{
    return sessionBusAddress(QProcessEnvironment::systemEnvironment());
}

QByteArray sessionBusAddress(const QProcessEnvironment& environment)
{
    const QByteArray address = environment.value("DBUS_SESSION_BUS_ADDRESS").toUtf8();
    if (!address.isEmpty())
        return address.contains("autolaunch:") || address.startsWith("disabled:") ? QByteArray() : address;
    const QString socket = environment.value("XDG_RUNTIME_DIR") + "/bus";
    return QFile::exists(socket) ? "unix:path=" + QFile::encodeName(socket).toPercentEncoding("/") : QByteArray();
}

bool sessionBusAnswers(std::chrono::milliseconds limit)
{
    const QByteArray address = sessionBusAddress();
    const auto match = QRegularExpression("^unix:(?:[^;]*,)?(path|abstract)=([^,;]+)").match(address);
    if (!match.hasMatch())
        return !address.isEmpty();

    QByteArray name = QByteArray::fromPercentEncoding(match.captured(2).toUtf8());
    if (match.captured(1) == "abstract")
        name.prepend('\0');
    sockaddr_un peer{.sun_family = AF_UNIX};
    name.truncate(sizeof peer.sun_path);
    std::ranges::copy(name, peer.sun_path);

    static constexpr char greeting[] = "\0AUTH\r\n";
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    pollfd answer{.fd = socket.get(), .events = POLLIN};
    return ::connect(socket.get(), reinterpret_cast<sockaddr*>(&peer), offsetof(sockaddr_un, sun_path) + name.size())
        == 0
        && ::send(socket.get(), greeting, sizeof greeting - 1, MSG_NOSIGNAL) > 0
        && ::poll(&answer, 1, static_cast<int>(limit.count())) > 0;
}

} // namespace orv
