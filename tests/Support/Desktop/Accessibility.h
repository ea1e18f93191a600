#pragma once

#include <QDBusConnection>
#include <QRect>

#include <optional>

namespace orv {

/// A text, control or container, as a screen reader is told of it.
struct SeenElement {
    QString name;
    QString description;
    QString value; ///< A field's text, or a slider's number.
    QString role; ///< AT-SPI's word for it: "label", "push button", "check box", "text", "list item", …
    QString window; ///< The title of its window.
    QRect area; ///< In pixels of the screen.
    QRect viewport; ///< What the containers around it leave in view.
    bool isEnabled = false;
    bool isChecked = false;
    bool isSelected = false;
    bool isFocused = false;
    bool isInActiveWindow = false;
    int depth = 0; ///< 0 for a window.

    QString service;
    QString path;
};

/// Everything that the programs on the bus show, in reading order. Nothing when a program did not answer, or changed
/// while it was read.
std::optional<QList<SeenElement>> readElements(const QDBusConnection& bus, double scale);

/// Performs the element's first action, as a screen reader's user would.
void performAction(const QDBusConnection& bus, const SeenElement& element);

/// An indented outline, for the message of a failure.
QString describe(const QList<SeenElement>& elements);

} // namespace orv
