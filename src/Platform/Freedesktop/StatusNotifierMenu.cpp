#include "Platform/Freedesktop/StatusNotifierMenu.h"

namespace orv {
namespace {

constexpr int rootID = 0;
constexpr int openID = 1;
/// The menu never changes, so its layout keeps its first revision.
constexpr auto revision = "uint32 1";

Variant propertiesOf(int id)
{
    return id == openID ? Variant::of("{'label': <'Open Orv'>, 'enabled': <true>, 'visible': <true>}")
                        : Variant::of("{'children-display': <'submenu'>}");
}

bool exists(int id)
{
    return id == rootID || id == openID;
}

int idIn(const Variant& number)
{
    return static_cast<int>(number.number().value_or(-1));
}

Variant layoutOf(int id, int depth)
{
    QList<Variant> children;
    if (id == rootID && depth != 0)
        children.append(Variant::of("<(%i, %*, @av [])>", openID, propertiesOf(openID)));
    return Variant::of("(%i, %*, %*)", id, propertiesOf(id), Variant::array("v", children));
}

QList<Variant> idList(const QList<int>& ids)
{
    QList<Variant> list;
    for (const int id : ids)
        list.append(Variant::of("%i", id));
    return list;
}

} // namespace

const char* const StatusNotifierMenu::introspection = R"xml(<node><interface name="com.canonical.dbusmenu">
    <property name="Version" type="u" access="read"/>
    <property name="TextDirection" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconThemePath" type="as" access="read"/>
    <method name="GetLayout"><arg type="i"/><arg type="i"/><arg type="as"/>
        <arg type="u" direction="out"/><arg type="(ia{sv}av)" direction="out"/></method>
    <method name="GetGroupProperties"><arg type="ai"/><arg type="as"/><arg type="a(ia{sv})" direction="out"/></method>
    <method name="GetProperty"><arg type="i"/><arg type="s"/><arg type="v" direction="out"/></method>
    <method name="Event"><arg type="i"/><arg type="s"/><arg type="v"/><arg type="u"/></method>
    <method name="EventGroup"><arg type="a(isvu)"/><arg type="ai" direction="out"/></method>
    <method name="AboutToShow"><arg type="i"/><arg type="b" direction="out"/></method>
    <method name="AboutToShowGroup"><arg type="ai"/><arg type="ai" direction="out"/><arg type="ai" direction="out"/></method>
    <signal name="ItemsPropertiesUpdated"><arg type="a(ia{sv})"/><arg type="a(ias)"/></signal>
    <signal name="LayoutUpdated"><arg type="u"/><arg type="i"/></signal>
    <signal name="ItemActivationRequested"><arg type="i"/><arg type="u"/></signal>
</interface></node>)xml";

StatusNotifierMenu::StatusNotifierMenu(std::function<void()> open)
    : m_open(std::move(open))
{
}

Variant StatusNotifierMenu::call(const QByteArray& method, const Variant& arguments) const
{
    if (method == "GetLayout") {
        const int depth = idIn(arguments.at(1));
        return Variant::of(QByteArray("(") + revision + ", %*)", layoutOf(idIn(arguments.at(0)), depth));
    }
    if (method == "GetGroupProperties") {
        QList<Variant> rows;
        for (const Variant& id : arguments.at(0).elements())
            if (exists(idIn(id)))
                rows.append(Variant::of("(%i, %*)", idIn(id), propertiesOf(idIn(id))));
        return Variant::tuple({Variant::array("(ia{sv})", rows)});
    }
    if (method == "GetProperty") {
        const Variant value = propertiesOf(idIn(arguments.at(0)))[arguments.at(1).text().toUtf8().constData()];
        return Variant::of("(<%*>,)", value ? value : Variant::of("''"));
    }
    if (method == "AboutToShow")
        return Variant::of("(false,)");
    if (method == "AboutToShowGroup") {
        QList<int> unknown;
        for (const Variant& id : arguments.at(0).elements())
            if (!exists(idIn(id)))
                unknown.append(idIn(id));
        return Variant::tuple({Variant::array("i", {}), Variant::array("i", idList(unknown))});
    }
    if (method == "EventGroup") {
        QList<int> unknown;
        for (const Variant& event : arguments.at(0).elements())
            if (!handle(idIn(event.at(0)), event.at(1).text()))
                unknown.append(idIn(event.at(0)));
        return Variant::tuple({Variant::array("i", idList(unknown))});
    }
    if (method == "Event")
        handle(idIn(arguments.at(0)), arguments.at(1).text());
    return {};
}

Variant StatusNotifierMenu::property(const QByteArray& name)
{
    if (name == "Version")
        return Variant::of("uint32 3");
    if (name == "TextDirection")
        return Variant::of("'ltr'");
    if (name == "Status")
        return Variant::of("'normal'");
    return Variant::of("@as []");
}

bool StatusNotifierMenu::handle(int id, const QString& event) const
{
    if (!exists(id))
        return false;
    if (id == openID && event == "clicked")
        m_open();
    return true;
}

} // namespace orv
