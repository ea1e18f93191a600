#include "Support/Desktop/Onlooker.h"

#include <QTest>

namespace orv {

std::optional<SeenElement> Named::among(const QList<SeenElement>& elements) const
{
    const auto isWhole = [this](const SeenElement& element) {
        return element.name == m_text || element.value == m_text;
    };
    const auto matches = [&](const SeenElement& element) {
        const bool hasText =
            m_isExact ? isWhole(element) : element.name.contains(m_text) || element.value.contains(m_text);
        return hasText && (m_role.isEmpty() || element.role == m_role)
            && (m_window.isEmpty() || element.window == m_window);
    };
    const auto rank = [&](const SeenElement& element) {
        return std::tuple(element.depth == 0, !element.isInActiveWindow, !isWhole(element), element.role == "label");
    };

    QList<SeenElement> found;
    std::ranges::copy_if(elements, std::back_inserter(found), matches);
    std::ranges::stable_sort(found, {}, rank);
    return m_index < found.size() ? std::optional(found[m_index]) : std::nullopt;
}

testing::AssertionResult Onlooker::watch(const QString& complaint,
                                         const std::function<bool(const QList<SeenElement>&)>& test)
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
    return sees(named, [](const SeenElement&) { return true; });
}

testing::AssertionResult Onlooker::sees(const Named& named, const std::function<bool(const SeenElement&)>& test)
{
    return watch('"' + named.text() + "\" is missing, or not as expected.", [&](const QList<SeenElement>& elements) {
        const std::optional<SeenElement> element = named.among(elements);
        return element && test(*element);
    });
}

testing::AssertionResult Onlooker::seesValue(const Named& named, const QString& value)
{
    return sees(named, [&](const SeenElement& element) { return element.value == value; });
}

testing::AssertionResult Onlooker::doesNotSee(const Named& named)
{
    return watch('"' + named.text() + "\" stays.",
                 [&](const QList<SeenElement>& elements) { return !named.among(elements); });
}

SeenElement Onlooker::require(const Named& named, const std::function<bool(const SeenElement&)>& test)
{
    SeenElement found;
    const testing::AssertionResult seen =
        sees(named, [&](const SeenElement& element) { return test(found = element); });
    if (!seen)
        abandon(seen.message());
    return found;
}

SeenElement Onlooker::find(const Named& named)
{
    return require(named, [](const SeenElement&) { return true; });
}

QList<SeenElement> Onlooker::elements()
{
    QList<SeenElement> found;
    const auto keep = [&](const QList<SeenElement>& elements) {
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
    const SeenElement found = require(named, [&](const SeenElement& element) {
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
    require(named, &SeenElement::isFocused);
    m_desktop.press("ctrl+a BackSpace");
    m_desktop.type(text);
}

void Onlooker::choose(const Named& button, int index)
{
    const QPoint position = locate(button.role("push button"));
    const auto windowCount = [this] { return m_desktop.display().windows().size(); };
    const qsizetype withoutMenu = windowCount();
    m_desktop.click(position);
    waitUntil("the menu of " + button.text() + " opens", [&] { return windowCount() > withoutMenu; });
    m_desktop.press(QString("Down ").repeated(index + 1) + "Return");
    waitUntil("the menu of " + button.text() + " closes", [&] { return windowCount() <= withoutMenu; });
}

void Onlooker::activate(const Named& named)
{
    performAction(m_desktop.accessibilityBus(), require(named, &SeenElement::isEnabled));
}

} // namespace orv
