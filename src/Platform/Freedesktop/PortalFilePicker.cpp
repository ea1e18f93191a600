#include "Platform/Freedesktop/PortalFilePicker.h"

#include <QFile>
#include <QUrl>

namespace orv {
namespace {

/// The versions of the portal's interface that added choosing folders, and a folder to open in (Debian 12's is 3,
/// whose dialog opens where the desktop's own choice is).
constexpr int versionWithFolders = 3;
constexpr int versionWithStartFolder = 4;

/// A user may take all the time they like over a dialog.
constexpr auto userPatience = std::chrono::hours(24);

Variant filtersOf(const FilePicker::Request& request)
{
    QList<Variant> patterns;
    for (const QString& pattern : request.patterns)
        patterns.append(Variant::of("(uint32 0, %s)", pattern));
    const Variant filter = Variant::tuple({Variant::of("%s", request.filterName), Variant::array("(us)", patterns)});
    return Variant::array("(sa(us))", {filter});
}

} // namespace

PortalFilePicker::PortalFilePicker(std::shared_ptr<SessionBus> bus)
    : m_portal(std::move(bus), "FileChooser")
{
}

Task<Result<QStringList>> PortalFilePicker::choose(Request request)
{
    if (!m_version)
        m_version = co_await m_portal.version();
    if (*m_version == 0)
        co_return Error{"The desktop has no file chooser portal."};
    const bool isFolder = request.kind == Request::Kind::Folder;
    if (isFolder && *m_version < versionWithFolders)
        co_return Error{"The desktop's file chooser cannot choose folders."};

    Portal::Options options{
        {"modal", Variant::of("true")},
        {"multiple", Variant::of(request.kind == Request::Kind::Files ? "true" : "false")},
    };
    if (isFolder)
        options.insert("directory", Variant::of("true"));
    if (!request.acceptLabel.isEmpty())
        options.insert("accept_label", Variant::of("%s", request.acceptLabel));
    if (!request.startFolder.isEmpty() && *m_version >= versionWithStartFolder)
        options.insert("current_folder", g_variant_new_bytestring(QFile::encodeName(request.startFolder).constData()));
    if (!request.patterns.isEmpty())
        options.insert("filters", filtersOf(request));
    const QString parent = request.parentWindow ? QString("x11:%1").arg(request.parentWindow, 0, 16) : QString();

    QList<Variant> arguments;
    arguments << Variant::of("%s", parent) << Variant::of("%s", request.title);
    const Result<Portal::Response> response = co_await m_portal.respond("OpenFile", arguments, options, userPatience);
    if (!response)
        co_return response.error();
    constexpr uint cancelled = 1;
    if (response->code == cancelled)
        co_return QStringList();
    if (response->code != 0)
        co_return Error{"The desktop's file chooser failed."};

    QStringList paths;
    for (const Variant& uri : response->results["uris"].elements()) {
        if (const QUrl url(uri.text()); url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    co_return paths;
}

} // namespace orv
