#include "UI/Accessibility.h"

#include "UI/Views/Text.h"

#include <QAccessibleWidget>
#include <QApplication>

namespace orv {
namespace {

/// The first text that shows in or below `widget`.
QString firstText(const QWidget& widget)
{
    if (const auto* text = dynamic_cast<const TextElement*>(&widget))
        return text->text();
    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (QString text = child->isHidden() ? QString() : firstText(*child); !text.isEmpty())
            return text;
    }
    return {};
}

class AccessibleElement : public QAccessibleWidget {
public:
    explicit AccessibleElement(Element* element)
        : QAccessibleWidget(element)
    {
    }

    [[nodiscard]] QAccessible::Role role() const override
    {
        return element() ? element()->accessibleRole() : QAccessible::NoRole;
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QAccessible::State own = element() ? element()->accessibleState() : QAccessible::State();
        state.checkable = own.checkable;
        state.checked = own.checked;
        state.selected = own.selected;
        return state;
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override
    {
        if (!element())
            return {};
        switch (kind) {
        case QAccessible::Name: return name();
        case QAccessible::Value: return element()->accessibleValue();
        default: return QAccessibleWidget::text(kind);
        }
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        const bool isClickable = element() && element()->handlers().click;
        return isClickable ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                           : QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && element())
            element()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

    // Qt lists a menu or popover nowhere, so the outermost element of its window adopts it.
    [[nodiscard]] int childCount() const override { return QAccessibleWidget::childCount() + (popup() ? 1 : 0); }

    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        return index == QAccessibleWidget::childCount() ? QAccessible::queryAccessibleInterface(popup())
                                                        : QAccessibleWidget::child(index);
    }

private:
    [[nodiscard]] QWidget* popup() const
    {
        QWidget* open = QApplication::activePopupWidget();
        return open && open->parentWidget() == widget()->parentWidget() ? open : nullptr;
    }

    /// Null while the widget is being destroyed.
    [[nodiscard]] Element* element() const { return dynamic_cast<Element*>(object()); }

    [[nodiscard]] QString name() const
    {
        // A field's frame leaves the name to the editor inside it.
        if (element()->focusProxy())
            return {};
        QString name = element()->accessibleName();
        if (name.isEmpty() && (role() == QAccessible::Button || role() == QAccessible::StaticText))
            name = firstText(*element());
        return name.isEmpty() ? element()->accessibleDescription() : name;
    }
};

} // namespace

void describeElementsToAssistiveTechnology()
{
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* element = dynamic_cast<Element*>(object);
        return element ? new AccessibleElement(element) : nullptr;
    });
}

} // namespace orv
