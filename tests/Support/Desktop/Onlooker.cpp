#include "Support/Desktop/Onlooker.h"

#include <QTest>

namespace orv {

std::optional<Element> Named::among(const QList<Element>& elements) const
{
    const auto isWhole = [this](const Element& element) { return element.name == m_text || element.value == m_text; };
    const auto matches = [&](const Element& element) {
        const bool hasText =
            m_isExact ? isWhole(element) : element.name.contains(m_text) || element.value.contains(m_text);
        return hasText && (m_role.isEmpty() || element.role == m_role)
            && (m_window.isEmpty() || element.window == m_window);
    };
    const auto rank = [&](const Element& element) {
        return std::tuple(element.depth == 0, !element.isInActiveWindow, !isWhole(element), element.role == "label");
    };

    QList<Element> found;
    std::ranges::copy_if(elements, std::back_inserter(found), matches);
    std::ranges::stable_sort(found, {}, rank);
    return m_index < found.size() ? std::optional(found[m_index]) : std::nullopt;
}

testing::AssertionResult Onlooker::watch(const QString& complaint,
                                         const std::function<bool(const QList<Element>&)>& test)
{
    const auto passes = [&] {
        const auto elements = readElements(m_desktop.accessibilityBus(), m_desktop.scale());
        return elements && test(*elements);
    };
    return comesTrue(passes, [&] { return complaint + describeScreen(); });
}

QString Onlooker::describeScreen()
{
    const auto elements = readElements(m_desktop.accessibilityBus(), m_desktop.scale());
    return elements ? " The screen shows:\n" + describe(*elements) : " The program does not answer.";
}

testing::AssertionResult Onlooker::sees(const Named& named)
{
    return sees(named, [](const Element&) { return true; });
}

testing::AssertionResult Onlooker::sees(const Named& named, const std::function<bool(const Element&)>& test)
{
    return watch('"' + named.text() + "\" is missing, or not as expected.", [&](const QList<Element>& elements) {
        const std::optional<Element> element = named.among(elements);
        return element && test(*element);
    });
}

testing::AssertionResult Onlooker::seesValue(const Named& named, const QString& value)
{
    return sees(named, [&](const Element& element) { return element.value == value; });
}

testing::AssertionResult Onlooker::doesNotSee(const Named& named)
{
    return watch('"' + named.text() + "\" stays.",
                 [&](const QList<Element>& elements) { return !named.among(elements); });
}

Element Onlooker::require(const Named& named, const std::function<bool(const Element&)>& test)
{
    Element found;
    const testing::AssertionResult seen = sees(named, [&](const Element& element) { return test(found = element); });
    if (!seen)
        abandon(seen.message());
    return found;
}

Element Onlooker::find(const Named& named)
{
    return require(named, [](const Element&) { return true; });
}

QList<Element> Onlooker::elements()
{
    QList<Element> found;
    const auto keep = [&](const QList<Element>& elements) {
        found = elements;
        return true;
    };
    if (const testing::AssertionResult read = watch({}, keep); !read)
        abandon(read.message());
    return found;
}

QPoint Onlooker::locate(const Named& named)
{
    const auto isMapped = [this](QPoint point) {
        const QList<XWindow> windows = m_desktop.display().windows();
        return std::ranges::any_of(windows, [&](const XWindow& window) { return window.area.contains(point); });
    };

    QRect before;
    const Element found = require(named, [&](const Element& element) {
        const QPoint middle = element.area.center();
        if (std::exchange(before, element.area) != element.area) {
            QTest::qWait(40); // A few frames of whatever moves it.
            return false;
        }
        if (!element.viewport.contains(middle) && !element.area.contains(element.viewport.center())) {
            // At the edge, where the wheel turns no control.
            m_desktop.moveTo({element.viewport.left() + 2, element.viewport.center().y()});
            m_desktop.scroll(middle.y() > element.viewport.center().y() ? 2 : -2);
            before = {};
            return false;
        }
        return element.isEnabled && isMapped((element.area & element.viewport).center());
    });
    return (found.area & found.viewport).center();
}

void Onlooker::fill(const Named& named, const QString& text)
{
    click(named);
    require(named, &Element::isFocused);
    m_desktop.press("ctrl+a BackSpace");
    m_desktop.type(text);
}

void Onlooker::activate(const Named& named)
{
    performAction(m_desktop.accessibilityBus(), require(named, &Element::isEnabled));
}

} // namespace orv
