#pragma once

#include "Core/Service/Endpoints.h"

#include <QColor>
#include <QList>

namespace orv {

/// One kind of thing that a form can send.
struct SubmissionCategory {
    QString id; ///< What the request calls it.
    QString title;
    QString icon;
    QString placeholder;
};

/// Everything in which one tool that sends the user's words and snips to the service differs from another.
struct SubmissionForm {
    static constexpr int maxSnips = 10;

    Endpoint endpoint;
    QString textField; ///< The request's name for the user's words.
    /// With only one there are no tabs, and the request names none.
    QList<SubmissionCategory> categories;

    QString question; ///< The panel's heading.
    QColor iconColor;
    int height = 0;
    bool isMovable = false;
    QString noun; ///< Ends "Up to 10 snips per …".
    QString thanks;
    QString afterThanks;

    QString howToSend; ///< The first line of "How it works".
    QString whySnips; ///< Ends its second line.

    [[nodiscard]] bool hasTabs() const { return categories.size() > 1; }
};

} // namespace orv
