#include "Support/Desktop/InputMethod.h"

#include "Support/Desktop/Waiting.h"

#include <QDBusConnectionInterface>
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

// Those that stand between no key and a window, as they are left out where the tests start fcitx5 themselves.
constexpr auto withoutExtras = R"([Behavior/DisabledAddons]
0=notificationitem
1=kimpanel
2=notifications
3=clipboard
4=cloudpinyin
)";

constexpr auto candidateWindow = "Fcitx5 Input Window";

QString qtModule()
{
    return QLibraryInfo::path(QLibraryInfo::PluginsPath)
        + "/platforminputcontexts/libfcitx5platforminputcontextplugin.so";
}

} // namespace

void InputMethod::chooseAsKWinsVirtualKeyboard(VirtualDesktop& desktop)
{
    writeFile(desktop.home(".config/fcitx5/profile"), profile);
    writeFile(desktop.home(".config/fcitx5/config"), withoutExtras);
    writeFile(desktop.home(".config/kwinrc"),
              "[Wayland]\nInputMethod[$e]=/usr/share/applications/org.fcitx.Fcitx5.desktop\n");
}

InputMethod::InputMethod(VirtualDesktop& desktop, Use use)
    : m_desktop(desktop)
{
    if (use == Use::ByKWin) {
        // Xwayland's windows have no text input; they reach it through XIM.
        desktop.environment.insert("XMODIFIERS", "@im=fcitx");
        waitUntil("KWin has started fcitx5",
                  [&] { return desktop.sessionBus().interface()->isServiceRegistered("org.fcitx.Fcitx5").value(); });
        return;
    }
    writeFile(desktop.home(".config/fcitx5/profile"), profile);
    if (use == Use::Everywhere)
        writeFile(desktop.home(".config/fcitx5/config"), configuration);
    for (const auto& [name, value] : {std::pair("XMODIFIERS", "@im=fcitx"),
                                      {"GTK_IM_MODULE", "fcitx"},
                                      {"QT_IM_MODULE", "fcitx"},
                                      {"SDL_IM_MODULE", "fcitx"}})
        desktop.environment.insert(name, value);
    // No tray, no notifications, no clipboard history: only what comes between keys and windows. Without XIM it leaves
    // the test's xterms alone; Qt speaks to it over the bus.
    QString disabled = use == Use::Everywhere ? "xim,wayland,notificationitem,kimpanel"
                                              : "notificationitem,kimpanel,notifications,clipboard,cloudpinyin";
    // Native Wayland windows reach it through the compositor, where there is one.
    if (use == Use::PerWindow && !desktop.environment.contains("WAYLAND_DISPLAY"))
        disabled += ",wayland";
    Process& daemon = desktop.startService("org.fcitx.Fcitx5", {"fcitx5", "--disable=" + disabled});
    // Pinyin loads its dictionaries after the daemon is on the bus, and keys typed before then pass untouched.
    waitUntil("Pinyin is loaded", [&] { return daemon.errors().contains("Loaded addon pinyin"); });
    // xterm looks for an XIM server only as it starts.
    if (use == Use::PerWindow)
        waitUntil("fcitx5 offers XIM", [&] {
            return m_desktop.run({"xprop", "-root", "XIM_SERVERS"}).contains("fcitx");
        });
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

QString InputMethod::call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall("org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1", method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_desktop.sessionBus().call(message);
    if (reply.type() != QDBusMessage::ReplyMessage)
        abandon("fcitx5 did not answer " + method + ": " + reply.errorMessage());
    return reply.arguments().value(0).toString();
}

bool InputMethod::isFocused(const QString& program)
{
    // fcitx5 5.0 names no program for a window that the compositor's protocol serves, 5.1 does.
    const QRegularExpression focused(QString(R"(program:(?:%1)? .*focus:1)").arg(QRegularExpression::escape(program)));
    return call("DebugInfo").contains(focused);
}

void InputMethod::switchTo(const QString& program, const QString& engine)
{
    // A window may tell fcitx5 that it has the focus only at its first key; Ctrl alone does nothing in it.
    waitUntil(program + " has the focus in fcitx5", [&] {
        if (isFocused(program))
            return true;
        m_desktop.press("ctrl");
        return false;
    });
    (void)call("SetCurrentIM", {engine});
    waitUntil("fcitx5 switches to " + engine, [&] { return this->engine() == engine; });
}

void InputMethod::waitForRelease(const QString& program)
{
    waitUntil(program + " lets go of the focus in fcitx5", [&] { return !isFocused(program); });
}

QString InputMethod::engine()
{
    return call("CurrentInputMethod");
}

testing::AssertionResult InputMethod::gives(const QString& program, const QString& engine)
{
    return comesTrue(
        [&] { return isFocused(program) && this->engine() == engine; },
        [&] { return QString("fcitx5 gives %1 to the focused window: %2").arg(this->engine(), call("DebugInfo")); });
}

} // namespace orv
