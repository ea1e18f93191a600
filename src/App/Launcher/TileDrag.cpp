#include "App/Launcher/TileDrag.h"

#include "App/Launcher/LauncherGeometry.h"

namespace orv {
namespace {

constexpr double flipEdge = 24;
constexpr std::chrono::milliseconds flipPause(500);

} // namespace

TileDrag::TileDrag(ToolLauncherModel& model, int index, QPointF grip)
    : m_model(model)
    , m_draggingID(model.items().at(index)->id())
    , m_pointer(grip)
    , m_gripToCenter(LauncherGeometry::slotCenter(index) - pageOrigin() - grip)
{
}

void TileDrag::retarget(QPointF pointer, Time now)
{
    m_pointer = pointer;
    const int from = m_model.indexOf(m_draggingID);
    if (from < 0 || flipPage(now))
        return;
    const int target = LauncherGeometry::slotAt(pointer + pageOrigin());
    if (std::min(target, m_model.count() - 1) != from)
        m_model.place(m_draggingID, target);
}

bool TileDrag::flipPage(Time now)
{
    if (m_lastAutoFlip && now - *m_lastAutoFlip <= flipPause)
        return false;
    const int page = m_model.currentPage();
    if (m_pointer.y() > LauncherGeometry::viewportHeight(m_model.totalCount()) - flipEdge)
        m_model.showPage(page + 1);
    else if (m_pointer.y() < flipEdge)
        m_model.showPage(page - 1);
    if (m_model.currentPage() == page)
        return false;
    m_lastAutoFlip = now;
    return true;
}

QPointF TileDrag::pageOrigin() const
{
    return {0, LauncherGeometry::pagePitch * m_model.currentPage()};
}

} // namespace orv
