#include "Support/Desktop/Accessibility.h"

#include <QDBusArgument>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace orv {

namespace {

/// Bits of AT-SPI's state set.
enum State { Active = 1, Checked = 4, Enabled = 8, Focused = 12, Selected = 23, Visible = 30 };

constexpr uint screenCoordinates = 0;
constexpr int answerMilliseconds = 10'000;

QDBusPendingCall ask(const QDBusConnection& bus, const SeenElement& element, const QString& interface,
                     const QString& method, const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(element.service, element.path, interface, method);
    message.setArguments(arguments);
    return bus.asyncCall(message, answerMilliseconds);
}

/// Walks the tree. All questions about the children of one element are sent before the first answer is read.
class Reader {
public:
    Reader(const QDBusConnection& bus, double scale)
        : m_bus(bus)
        , m_scale(scale)
    {
    }

    std::optional<QList<SeenElement>> read()
    {
        const SeenElement registry{.service = "org.a11y.atspi.Registry", .path = "/org/a11y/atspi/accessible/root"};
        for (SeenElement program : references(call(registry, "Accessible.GetChildren"))) {
            program.depth = -1;
            readChildren(program, call(program, "Accessible.GetChildren"));
        }
        return m_isComplete ? std::optional(m_elements) : std::nullopt;
    }

private:
    struct Questions {
        QDBusPendingCall name, description, role, state, extents, interfaces, children;
    };

    void readChildren(const SeenElement& parent, const QDBusPendingCall& list)
    {
        QList<SeenElement> children = references(list);
        std::vector<Questions> asked;
        for (const SeenElement& child : children) {
            asked.push_back({
                property(child, "Accessible", "Name"),
                property(child, "Accessible", "Description"),
                call(child, "Accessible.GetRoleName"),
                call(child, "Accessible.GetState"),
                call(child, "Component.GetExtents", {screenCoordinates}),
                call(child, "Accessible.GetInterfaces"),
                call(child, "Accessible.GetChildren"),
            });
        }
        for (qsizetype index = 0; index < children.size(); ++index)
            readElement(children[index], parent, asked[index]);
    }

    void readElement(SeenElement element, const SeenElement& parent, const Questions& asked)
    {
        const uint states = qdbus_cast<QList<uint>>(answer(asked.state)).value(0);
        const auto is = [states](State state) { return (states >> state & 1) != 0; };
        if (!is(Visible))
            return;

        element.name = answer(asked.name).toString();
        element.description = answer(asked.description).toString();
        element.role = answer(asked.role).toString();
        element.value = valueOf(element, answer(asked.interfaces).toStringList());
        // Qt 6.4 reports points where AT-SPI asks for pixels.
        const auto points = qdbus_cast<QRect>(answer(asked.extents));
        element.area = QRect(points.topLeft() * m_scale, points.size() * m_scale);
        element.isEnabled = is(Enabled);
        element.isChecked = is(Checked);
        element.isSelected = is(Selected);
        element.isFocused = is(Focused);

        element.depth = parent.depth + 1;
        const bool isWindow = element.depth == 0;
        element.window = isWindow ? element.name : parent.window;
        element.viewport = isWindow || element.role == "popup menu" ? element.area : parent.viewport & parent.area;
        element.isInActiveWindow = isWindow ? is(Active) : parent.isInActiveWindow;

        m_elements.append(element);
        readChildren(element, asked.children);
    }

    QString valueOf(const SeenElement& element, const QStringList& interfaces)
    {
        if (interfaces.contains("org.a11y.atspi.Text"))
            return answer(call(element, "Text.GetText", {0, -1})).toString();
        if (interfaces.contains("org.a11y.atspi.Value"))
            return answer(property(element, "Value", "CurrentValue")).toString();
        return {};
    }

    QList<SeenElement> references(const QDBusPendingCall& list)
    {
        const QVariant reply = answer(list);
        if (!reply.isValid())
            return {};

        QList<SeenElement> elements;
        const auto array = reply.value<QDBusArgument>();
        for (array.beginArray(); !array.atEnd();) {
            QString service;
            QDBusObjectPath path;
            array.beginStructure();
            array >> service >> path;
            array.endStructure();
            if (!path.path().endsWith("/null"))
                elements.append({.service = service, .path = path.path()});
        }
        array.endArray();
        return elements;
    }

    QDBusPendingCall call(const SeenElement& element, const QString& method, const QVariantList& arguments = {}) const
    {
        return ask(m_bus, element, "org.a11y.atspi." + method.section('.', 0, 0), method.section('.', 1), arguments);
    }

    QDBusPendingCall property(const SeenElement& element, const QString& interface, const QString& name) const
    {
        return ask(m_bus, element, "org.freedesktop.DBus.Properties", "Get", {"org.a11y.atspi." + interface, name});
    }

    QVariant answer(QDBusPendingCall question)
    {
        question.waitForFinished();
        if (question.isError()) {
            m_isComplete = false;
            return {};
        }
        const QVariant value = question.reply().arguments().value(0);
        return value.metaType() == QMetaType::fromType<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value;
    }

    QDBusConnection m_bus;
    double m_scale;
    QList<SeenElement> m_elements;
    bool m_isComplete = true;
};

} // namespace

std::optional<QList<SeenElement>> readElements(const QDBusConnection& bus, double scale)
{
    return Reader(bus, scale).read();
}

void performAction(const QDBusConnection& bus, const SeenElement& element)
{
    ask(bus, element, "org.a11y.atspi.Action", "DoAction", {0}).waitForFinished();
}

QString describe(const QList<SeenElement>& elements)
{
    QString outline;
    for (const SeenElement& element : elements) {
        if (element.depth > 0 && element.name.isEmpty() && element.value.isEmpty())
            continue;
        outline += QString(element.depth, ' ') + element.role + " \"" + element.name.left(200) + '"';
        if (!element.value.isEmpty() && element.value != element.name)
            outline += " = \"" + element.value.left(200) + '"';
        const std::pair<bool, const char*> remarks[] = {{!element.isEnabled, " disabled"},
                                                        {element.isChecked, " checked"},
                                                        {element.isSelected, " selected"},
                                                        {element.isFocused, " focused"}};
        for (const auto& [applies, remark] : remarks)
            outline += applies ? remark : "";
        outline += '\n';
    }
    return outline;
}

} // namespace orv
