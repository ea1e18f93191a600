#include "UI/Controls/Menu.h"

#include "UI/Appearance.h"

#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace orv {

void showMenu(const MenuItems& items, QPoint position, QWidget* owner)
{
    auto* menu = new QMenu(owner->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : items) {
        if (item.title.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString(item.title).replace('&', "&&"));
        action->setProperty(menuSymbolProperty, item.symbol);
        action->setCheckable(item.isChecked);
        action->setChecked(item.isChecked);
        action->setEnabled(item.isEnabled && item.action);
        // Queued, so that the menu has let go of the keyboard before the action hides a panel or opens a window.
        if (item.action)
            QObject::connect(action, &QAction::triggered, owner,
                             [owner, run = item.action] { QTimer::singleShot(0, owner, run); });
    }
    menu->popup(position);
}

} // namespace orv
