#pragma once

#include "Support/EndToEnd.h"

namespace orv {

/// Orv on a desktop that is dressed as scripts/screenshots was asked to. Each test of it takes some pictures.
class Scene : public EndToEndTest {
protected:
    enum class Moment { AtRest, Now };

    /// The scale is the script's to choose.
    explicit Scene(const DesktopOptions& options = {});

    /// Saves `<name>.png`, once nothing moves: Orv's windows, with a little of the wallpaper around them.
    void capture(const QString& name, Moment moment = Moment::AtRest);
    /// Only the window of that title.
    void capture(const QString& name, const QString& title);
    void captureScreen(const QString& name);

private:
    void save(const QString& name, const std::function<QRect()>& area, Moment moment = Moment::AtRest);
};

} // namespace orv
