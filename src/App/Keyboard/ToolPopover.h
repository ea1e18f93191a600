#pragma once

#include "App/Keyboard/KeyboardShortcuts.h"
#include "UI/Views/Stacks.h"

namespace orv {

/// Says what a lit key does, in a bubble that points at it. The pointer passes through it to the keys below.
class ToolPopover : public StackElement {
public:
    ToolPopover();

    /// Above `key`, a rectangle of the parent, or below it where there is no room.
    void present(const KeyboardEntry& entry, bool offline, const QRect& key);
    void dismiss() { setShown(false); }

private:
    void paintContent(QPainter& painter, const QRect& rect) override;

    std::optional<std::pair<KeyboardEntry, bool>> m_presented;
    QPointF m_tip;
};

} // namespace orv
