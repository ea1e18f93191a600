#include "Support/Desktop/InputMethodDaemon.h"

#include <QDBusMessage>
#include <QRegularExpression>

namespace orv {
namespace {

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

} // namespace

InputMethodDaemon::InputMethodDaemon(VirtualDesktop& desktop)
    : m_desktop(desktop)
{
    writeFile(desktop.home(".config/fcitx5/profile"), profile);
    for (const auto& [name, value] : {std::pair("XMODIFIERS", "@im=fcitx"),
                                      {"GTK_IM_MODULE", "fcitx"},
                                      {"QT_IM_MODULE", "fcitx"},
                                      {"SDL_IM_MODULE", "fcitx"}})
        desktop.environment.insert(name, value);
    // No tray, no notifications, no clipboard history: only what comes between keys and windows.
    desktop.startService("org.fcitx.Fcitx5",
                         {"fcitx5", "--disable=notificationitem,kimpanel,notifications,clipboard,cloudpinyin"});
}

QString InputMethodDaemon::call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall("org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1", method);
    message.setArguments(arguments);
    const QDBusMessage reply = m_desktop.sessionBus().call(message);
    if (reply.type() != QDBusMessage::ReplyMessage)
        abandon("fcitx5 did not answer " + method + ": " + reply.errorMessage());
    return reply.arguments().value(0).toString();
}

bool InputMethodDaemon::isFocused(const QString& program)
{
    const QRegularExpression focused(QString(R"(program:%1 .*focus:1)").arg(QRegularExpression::escape(program)));
    return call("DebugInfo").contains(focused);
}

void InputMethodDaemon::switchTo(const QString& program, const QString& engine)
{
    waitUntil(program + " has the focus in fcitx5", [&] { return isFocused(program); });
    (void)call("SetCurrentIM", {engine});
    waitUntil("fcitx5 switches to " + engine, [&] { return this->engine() == engine; });
}

QString InputMethodDaemon::engine()
{
    return call("CurrentInputMethod");
}

testing::AssertionResult InputMethodDaemon::gives(const QString& program, const QString& engine)
{
    return comesTrue(
        [&] { return isFocused(program) && this->engine() == engine; },
        [&] { return QString("fcitx5 gives %1 to the focused window: %2").arg(this->engine(), call("DebugInfo")); });
}

} // namespace orv
