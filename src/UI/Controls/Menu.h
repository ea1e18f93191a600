#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>

class QWidget;

namespace orv {

struct MenuItem {
    QString title; ///< An item without one is a separator.
    QString symbol;
    std::function<void()> action; ///< An item without one is a heading.
    bool isChecked = false;
    bool isEnabled = true;
};

using MenuItems = QList<MenuItem>;

/// Opens a menu at a point of the screen and returns at once. A panel stays up while its menu is open.
void showMenu(const MenuItems& items, QPoint position, QWidget* owner);

} // namespace orv
