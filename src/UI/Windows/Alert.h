#pragma once

#include "UI/Value.h"

#include <QList>
#include <QWidget>

namespace orv {

/// A question or a notice in a small window with Orv's icon.
struct Alert {
    struct Answer {
        QString title;
        Action action;
        bool isEnabled = true;
    };

    QString title;
    QString message;
    /// Return chooses the first, and Escape the last.
    QList<Answer> answers;
    int width = 340;

    /// Returns at once. With an `owner`, the alert blocks that window until it is answered.
    void show(QWidget* owner = nullptr) const;
};

} // namespace orv
