#include "Support/Desktop/InputMethod.h"

#include "Support/Desktop/Waiting.h"

#include <QDBusMessage>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace orv {
namespace {

// Pinyin after the keyboard, switched on in every window at once; the trigger key stays Ctrl+Space.
constexpr auto profile = R"([Groups/0]
Name=Default
Default Layout=us
DefaultIM=pinyin

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=pinyin
Layout=

[GroupOrder]
0=Default
)";

constexpr auto configuration = R"([Behavior]
ActiveByDefault=True
ShareInputState=All
)";

constexpr auto candidateWindow = "Fcitx5 Input Window";

QString qtModule()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + "/platforminputcontexts/libfcitx5platforminputcontextplugin.so";
}

} // namespace

InputMethod::InputMethod(VirtualDesktop& desktop)
    : m_desktop(desktop)
{
    writeFile(desktop.home(".config/fcitx5/profile"), profile);
    writeFile(desktop.home(".config/fcitx5/config"), configuration);
    desktop.environment.insert("QT_IM_MODULE", "fcitx");
    desktop.environment.insert("XMODIFIERS", "@im=fcitx");
    // Without XIM it leaves the test's xterms alone; Qt speaks to it over the bus.
    Process& daemon =
        desktop.startService("org.fcitx.Fcitx5", {"fcitx5", "--disable=xim,wayland,notificationitem,kimpanel"});
    // Pinyin loads its dictionaries after the daemon is on the bus, and keys typed before then pass untouched.
    waitUntil("Pinyin is loaded", [&] { return daemon.errors().contains("Loaded addon pinyin"); });
}

bool InputMethod::isInstalled()
{
    return !QStandardPaths::findExecutable("fcitx5").isEmpty() && QFile::exists("/usr/share/fcitx5/addon/pinyin.conf")
        && QFile::exists(qtModule());
}

void InputMethod::waitForInputContext(const XWindow& window)
{
    if (m_contextOfWindow.contains(window.id))
        return;
    QString added;
    waitUntil("fcitx5 serves " + window.title, [&] {
        const QStringList known = contexts();
        const auto fresh = std::ranges::find_if(
            known, [&](const QString& context) { return !m_contextOfWindow.values().contains(context); });
        added = fresh == known.end() ? QString() : *fresh;
        return !added.isEmpty();
    });
    m_contextOfWindow.insert(window.id, added);
}

QStringList InputMethod::contexts() const
{
    const QDBusMessage reply = m_desktop.sessionBus().call(
        QDBusMessage::createMethodCall("org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1", "DebugInfo"));
    if (reply.type() != QDBusMessage::ReplyMessage)
        abandon("fcitx5 did not describe its input contexts: " + reply.errorMessage());
    // fcitx5 lists a context as soon as it has made it; Qt's module gives it capabilities once it has the answer.
    static const QRegularExpression line(R"(IC \[(\w+)\] program:orv \S+ cap:(\w+) )");
    QStringList ids;
    for (const QRegularExpressionMatch& found : line.globalMatch(reply.arguments().value(0).toString())) {
        if (found.captured(2) != "0")
            ids.append(found.captured(1));
    }
    return ids;
}

std::optional<QRect> InputMethod::candidates() const
{
    // It is an override-redirect window, which the window manager does not list.
    const QString tree = QString::fromUtf8(m_desktop.run({"xwininfo", "-root", "-tree"}));
    static const QRegularExpression line(
        QString(R"((0x[0-9a-f]+) "%1".*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s)").arg(candidateWindow));
    const QRegularExpressionMatch found = line.match(tree);
    if (!found.hasMatch())
        return std::nullopt;
    const QString state = QString::fromUtf8(m_desktop.run({"xwininfo", "-id", found.captured(1)}));
    if (!state.contains("Map State: IsViewable"))
        return std::nullopt;
    return QRect(found.captured(4).toInt(), found.captured(5).toInt(), found.captured(2).toInt(),
                 found.captured(3).toInt());
}

QRect InputMethod::waitForCandidates() const
{
    std::optional<QRect> shown;
    waitUntil("the candidates show", [&] { return (shown = candidates()).has_value(); });
    return *shown;
}

} // namespace orv
