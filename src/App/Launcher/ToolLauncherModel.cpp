#include "App/Launcher/ToolLauncherModel.h"

#include "App/Launcher/LauncherGeometry.h"
#include "Core/Text/Strings.h"

namespace orv {

using LauncherGeometry::tilesPerPage;

ToolLauncherModel::ToolLauncherModel(ToolRegistry& registry)
    : m_registry(registry)
{
    m_pulseEnd.setSingleShot(true);
    m_pulseEnd.setInterval(std::chrono::milliseconds(200));
    connect(&m_pulseEnd, &QTimer::timeout, this, [this] { publish(m_pulseID, QString()); });
}

void ToolLauncherModel::reset(const QString& selecting)
{
    m_query.clear();
    m_selectionIndex = 0;
    m_isArranging = false;
    refresh(selecting);
}

int ToolLauncherModel::indexOf(const QString& id) const
{
    return int(m_items.indexOf(m_registry.tool(id)));
}

void ToolLauncherModel::setQuery(const QString& query)
{
    m_query = query;
    refilter();
    select(0);
}

void ToolLauncherModel::select(int index)
{
    m_selectionIndex = std::clamp(index, 0, std::max(count() - 1, 0));
    m_currentPage = m_selectionIndex / tilesPerPage;
    Q_EMIT changed();
}

int ToolLauncherModel::pageCount() const
{
    return std::max((count() + tilesPerPage - 1) / tilesPerPage, 1);
}

void ToolLauncherModel::showPage(int page)
{
    publish(m_currentPage, std::clamp(page, 0, pageCount() - 1));
}

int ToolLauncherModel::indexOfSlot(int slot) const
{
    return m_currentPage * tilesPerPage + slot;
}

void ToolLauncherModel::place(const QString& id, int index)
{
    if (const Tool* target = m_items.value(index))
        m_registry.move(id, target->id());
    else
        m_registry.moveToEnd(id);
    refresh(id);
}

void ToolLauncherModel::togglePin(const QString& id)
{
    m_registry.togglePin(id);
    refresh(id);
}

void ToolLauncherModel::carrySelected(int step)
{
    if (m_items.value(m_selectionIndex + step))
        placeSelected(m_selectionIndex + step);
}

void ToolLauncherModel::snipeSelected(int slot)
{
    placeSelected(indexOfSlot(slot));
}

void ToolLauncherModel::togglePinSelected()
{
    if (const Tool* tool = selectedItem())
        togglePin(tool->id());
}

void ToolLauncherModel::setSortMode(ToolSortMode mode)
{
    const Tool* selected = selectedItem();
    m_registry.setSortMode(mode);
    refresh(selected ? selected->id() : QString());
}

void ToolLauncherModel::resetArrangement()
{
    m_registry.resetArrangement();
    refresh({});
}

void ToolLauncherModel::refresh(const QString& keepingSelectionOn)
{
    m_all = m_registry.enabledItems();
    refilter();
    const int index = indexOf(keepingSelectionOn);
    select(index < 0 ? m_selectionIndex : index);
}

void ToolLauncherModel::refilter()
{
    m_items = m_all;
    m_items.removeIf([this](const Tool* tool) { return !containsIgnoringCase(tool->name(), m_query); });
}

void ToolLauncherModel::placeSelected(int index)
{
    if (const Tool* tool = selectedItem()) {
        place(tool->id(), index);
        pulse(tool->id());
    }
}

void ToolLauncherModel::pulse(const QString& id)
{
    publish(m_pulseID, id);
    m_pulseEnd.start();
}

} // namespace orv
