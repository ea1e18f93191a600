#pragma once

#include "Core/Framework/Tool.h"
#include "UI/Kit.h"

namespace orv {

/// A tool's page: its name, its shortcut recorder and its switch, over `body`, which is usually a `Form`.
View SettingsPage(const Tool& tool, const View& body);

/// A page without recorder or switch: a title and a sentence over `body`.
View SettingsPage(const QString& title, const QString& summary, const View& body);

/// The button that records a tool's shortcut, the one that removes it, and any complaint.
View HotkeyRecorderView(const QString& toolID);

struct Explanation {
    QString symbol;
    QString text;
};

/// One row of such a section.
View ExplanationRow(const QString& symbol, const Value<QString>& text);
/// The section that says, step by step, what a tool does.
Section HowItWorks(const QList<Explanation>& steps);

} // namespace orv
