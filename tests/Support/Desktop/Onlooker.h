#pragma once

#include "Support/Desktop/Accessibility.h"
#include "Support/Desktop/VirtualDesktop.h"

namespace orv {

/// Which element is meant: a text, narrowed where that is not enough.
///
///     app.click("Add");
///     app.click(Named("Delete").role("push button").in("Settings").nth(1));
///
/// The text may be any part of a name or value. Of several matches, one in the active window comes first, then a
/// whole name before a part, then a control before a label.
class Named {
public:
    Named(QString text)
        : m_text(std::move(text))
    {
    }
    Named(const char* text)
        : m_text(text)
    {
    }

    [[nodiscard]] Named role(QString role) const { return with(&Named::m_role, std::move(role)); }
    [[nodiscard]] Named in(QString window) const { return with(&Named::m_window, std::move(window)); }
    [[nodiscard]] Named nth(int index) const { return with(&Named::m_index, index); }
    /// Only a whole name or value matches.
    [[nodiscard]] Named exactly() const { return with(&Named::m_isExact, true); }

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] std::optional<SeenElement> among(const QList<SeenElement>& elements) const;

private:
    template <typename T>
    Named with(T Named::*member, T value) const
    {
        Named narrowed = *this;
        narrowed.*member = std::move(value);
        return narrowed;
    }

    QString m_text;
    QString m_role;
    QString m_window;
    int m_index = 0;
    bool m_isExact = false;
};

/// Reads the desktop's Qt programs as a screen reader does, and uses them with the real pointer. Everything waits.
class Onlooker {
public:
    explicit Onlooker(VirtualDesktop& desktop)
        : m_desktop(desktop)
    {
    }

    /// Whether a visible window has it, even if scrolled out of view.
    [[nodiscard]] testing::AssertionResult sees(const Named& named);
    /// Whether it is there and passes `test`, such as `&SeenElement::isSelected`.
    [[nodiscard]] testing::AssertionResult sees(const Named& named,
                                                const std::function<bool(const SeenElement&)>& test);
    [[nodiscard]] testing::AssertionResult seesValue(const Named& named, const QString& value);
    /// Whether it is gone, or goes. To show that something never came, first wait for what comes in its place.
    [[nodiscard]] testing::AssertionResult doesNotSee(const Named& named);

    /// Like `sees`, for a step without which the test cannot go on.
    SeenElement find(const Named& named);
    [[nodiscard]] QList<SeenElement> elements();

    /// Its middle, once it is enabled, scrolled into view and at rest.
    QPoint locate(const Named& named);
    void click(const Named& named, MouseButton button = MouseButton::Left) { m_desktop.click(locate(named), button); }
    void hover(const Named& named) { m_desktop.moveTo(locate(named)); }
    /// Clicks a field and types over its text.
    void fill(const Named& named, const QString& text);
    /// Clicks a button that opens a menu, and takes the item at `index` from it.
    void choose(const Named& button, int index);
    /// Presses a control without the pointer, for a desktop that has none.
    void activate(const Named& named);

protected:
    [[nodiscard]] QString describeScreen();

    VirtualDesktop& m_desktop;

private:
    testing::AssertionResult watch(const QString& complaint,
                                   const std::function<bool(const QList<SeenElement>&)>& test);
    SeenElement require(const Named& named, const std::function<bool(const SeenElement&)>& test);
};

} // namespace orv
