#pragma once

#include "Core/Framework/ToolRegistry.h"
#include "Core/Panels/PanelHost.h"

#include <QElapsedTimer>

namespace orv {

/// The small window of the tray icon: a search over the enabled tools, and the ways into the application's windows.
class MenuWindow {
public:
    MenuWindow();

    /// Opens it next to `anchor`, the tray icon's place, or without one where panels open.
    void show(std::optional<QRect> anchor = {});
    void toggle(const QRect& anchor);

private:
    View MenuContent();
    View toolList();
    View actionRows();
    /// Hides the window before it acts.
    View MenuRow(const QString& symbol, const QString& title, const Value<QString>& shortcut, const Action& action);
    [[nodiscard]] QList<ToolItem> filteredTools() const;
    void place(PalettePanel& panel) const;

    Published<QString> m_query;
    std::optional<QRect> m_anchor;
    QElapsedTimer m_sinceClosed;
    PanelHost m_host;
};

} // namespace orv
