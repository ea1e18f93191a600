#pragma once

#include "App/Launcher/ToolLauncherModel.h"

#include <chrono>

namespace orv {

/// A tile on its way under the pointer: it takes the slot that it is held over, and flips the page near the grid's
/// upper and lower edge. Points count from the top left corner of the page shown.
class TileDrag {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// Picks up the tile at `index`, which the pointer holds at `grip`.
    TileDrag(ToolLauncherModel& model, int index, QPointF grip);

    /// Where the pointer has carried the tile's centre.
    [[nodiscard]] QPointF center() const { return m_pointer + m_gripToCenter; }

    /// Flips the page or moves the tool, never both.
    void retarget(QPointF pointer, Time now);

private:
    bool flipPage(Time now);
    [[nodiscard]] QPointF pageOrigin() const;

    ToolLauncherModel& m_model;
    QString m_draggingID;
    QPointF m_pointer;
    QPointF m_gripToCenter;
    std::optional<Time> m_lastAutoFlip;
};

} // namespace orv
