#pragma once

#include "Platform/Freedesktop/Variant.h"

#include <functional>

namespace orv {

/// The tray item's menu, spoken in the menu protocol (version 3) that status notifier trays use. Some trays show only
/// items that have a menu, and open it on a click; its one row, "Open Orv", leads to Orv's own menu window.
class StatusNotifierMenu {
public:
    static constexpr auto path = "/StatusNotifierMenu";
    static const char* const introspection;

    explicit StatusNotifierMenu(std::function<void()> open);

    [[nodiscard]] Variant call(const QByteArray& method, const Variant& arguments) const;
    [[nodiscard]] static Variant property(const QByteArray& name);

private:
    /// Handles one event of a row, and tells whether the row is there.
    bool handle(int id, const QString& event) const;

    std::function<void()> m_open;
};

} // namespace orv
