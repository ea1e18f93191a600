#pragma once

#include <QString>

#include <array>

namespace orv {

enum class ToolSortMode { Manual, MostUsed, Recent, Alphabetical };

struct ToolSortModeInfo {
    ToolSortMode mode;
    const char* rawValue; ///< As stored.
    const char* title;
    const char* icon;
};

/// Every mode, in the order of the enumeration and of the menus.
inline constexpr std::array<ToolSortModeInfo, 4> toolSortModes{{
    {ToolSortMode::Manual, "manual", "Manual", "hand.draw"},
    {ToolSortMode::MostUsed, "mostUsed", "Most Used", "flame"},
    {ToolSortMode::Recent, "recent", "Recently Used", "clock"},
    {ToolSortMode::Alphabetical, "alphabetical", "A–Z", "textformat.abc"},
}};

constexpr const ToolSortModeInfo& infoOf(ToolSortMode mode)
{
    return toolSortModes.at(static_cast<size_t>(mode));
}

} // namespace orv
