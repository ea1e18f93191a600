#pragma once

#include "Core/Panels/PaletteList.h"
#include "UI/Kit.h"

namespace orv {

// The parts that panels are made of.

/// Header, body and footer with hairlines between them. The body fills the card.
View PanelCard(const View& header, const View& body, const View& footer);

/// A symbol, something in the large type of a header, and the tool's name in small.
Row PanelHeader(const Value<QString>& symbol, const View& content, const Value<QString>& caption);
Row PanelHeader(const View& icon, const View& content, const Value<QString>& caption);

/// The header of a palette, which shows what has been typed.
Row PaletteHeader(const Value<QString>& symbol, const Value<QString>& query, const Value<QString>& placeholder,
                  const Value<QString>& caption);
Row PaletteHeader(const View& icon, const Value<QString>& query, const Value<QString>& placeholder,
                  const Value<QString>& caption);

/// Key hints such as "↩ insert" at the left, and anything else at the right.
Row PanelFooter(const Value<QStringList>& hints, const View& trailing = {});

/// A sentence in the middle of an empty body.
View EmptyMessage(const Value<QString>& text);

/// What a list of tools says when none matches what was typed.
Text NoToolsMatch(const Value<QString>& query);

/// One row of a palette, on the accent colour while it is selected.
Row PaletteRow(const Value<bool>& isSelected, Action onClick, const Views& cells);

/// The middle of such a row: a title over a line of code, which is left out when it is empty.
View TitleAndCode(const QString& title, const QString& code);

/// The caption of a run of rows.
Text GroupHeading(const QString& title);

/// The body of a palette: a spinner while it loads, `emptyText` when nothing matches, and the rows, with the
/// selected one kept in view. `row` is given the index and whether it is selected; for groups it returns a `Column`
/// with the heading over the group's first row.
View PaletteRows(const PaletteState& list, const Value<QString>& emptyText,
                 std::function<View(int index, const Value<bool>& isSelected)> row);

} // namespace orv
