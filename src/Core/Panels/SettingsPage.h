#pragma once

#include "Core/Framework/Tool.h"
#include "UI/Kit.h"

namespace orv {

/// A tool's page: its name, its shortcut recorder and its switch, over `body`, which is usually a `Form`.
View SettingsPage(const Tool& tool, const View& body);

/// A page without recorder or switch: a title and a sentence over `body`.
View SettingsPage(const QString& title, const QString& summary, const View& body);

struct Explanation {
    QString symbol;
    QString text;
};

/// One row of such a section.
View ExplanationRow(const QString& symbol, const Value<QString>& text);
/// The section that says, step by step, what a tool does.
Section HowItWorks(const QList<Explanation>& steps);

} // namespace orv
