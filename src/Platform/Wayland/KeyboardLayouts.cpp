#include "Platform/Wayland/KeyboardLayouts.h"

namespace orv {
namespace {

const BusObject kwinLayouts{"org.kde.keyboard", "/Layouts", "org.kde.KeyboardLayouts"};

} // namespace

KeyboardLayouts::KeyboardLayouts(std::shared_ptr<SessionBus> bus)
    : m_bus(std::move(bus))
{
}

Task<std::optional<unsigned>> KeyboardLayouts::current()
{
    // KWin answers at once, or has not registered the name because it has only one layout.
    const Result<Variant> reply = co_await m_bus->call(kwinLayouts, "getLayout", {}, 1s);
    const std::optional<double> index = reply ? reply->at(0).number() : std::nullopt;
    if (!index)
        co_return std::nullopt;
    co_return static_cast<unsigned>(*index);
}

} // namespace orv
