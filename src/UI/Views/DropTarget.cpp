#include "UI/Views/DropTarget.h"

#include "UI/Views/Stacks.h"

#include <QDropEvent>

namespace orv {
namespace {

class DropElement : public StackElement {
public:
    DropElement(const View& content, DropTarget target)
        : StackElement(Axis::Depth, {content})
        , m_target(std::move(target))
    {
        setAcceptDrops(true);
    }

private:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Asked once, because every look at the data waits for the other application.
        m_isAcceptable = m_target.accepts(*event->mimeData());
        setTargeted(answer(*event));
    }
    void dragMoveEvent(QDragMoveEvent* event) override { answer(*event); }
    void dragLeaveEvent(QDragLeaveEvent*) override { setTargeted(false); }

    void dropEvent(QDropEvent* event) override
    {
        setTargeted(false);
        if (answer(*event))
            m_target.onDrop(*event->mimeData());
    }

    /// Agreeing to a proposed move would have the file manager delete the original.
    bool answer(QDropEvent& event) const
    {
        const bool accepts = event.possibleActions().testFlag(Qt::CopyAction) && m_isAcceptable;
        event.setDropAction(Qt::CopyAction);
        event.setAccepted(accepts);
        return accepts;
    }

    void setTargeted(bool targeted)
    {
        m_target.onTargeted(targeted);
        scheduleRefresh();
    }

    DropTarget m_target;
    bool m_isAcceptable = false;
};

} // namespace

View DropTarget::around(const View& content) const
{
    return new DropElement(content, *this);
}

} // namespace orv
