#include "App/Keyboard/KeyboardBoard.h"

#include "App/Keyboard/ToolPopover.h"

#include <ranges>

namespace orv {
namespace {

constexpr int unit = 46;
constexpr int gap = 6;

double unitsIn(const QList<PhysicalKey>& row)
{
    return std::accumulate(row.begin(), row.end(), 0.0,
                           [](double sum, const PhysicalKey& key) { return sum + key.width; });
}

/// From one key to the next. The keys shrink in a window that is too narrow for the longest row.
double pitchWithin(int width)
{
    const double longest = std::ranges::max(PhysicalKey::rows() | std::views::transform(unitsIn));
    return std::min<double>(unit + gap, std::floor((width + gap) / longest));
}

} // namespace

KeyboardBoard::KeyboardBoard(KeyboardContext context)
    : m_context(std::move(context))
    , m_popover(new ToolPopover)
{
    for (const QList<PhysicalKey>& row : PhysicalKey::rows()) {
        m_rows.emplaceBack();
        for (const PhysicalKey& key : row)
            m_rows.last().append(makeKey(key));
    }
    adopt(m_popover);
    onRefresh([this] { followState(); });
}

KeyboardKey* KeyboardBoard::makeKey(const PhysicalKey& key)
{
    auto* cap = new KeyboardKey(key, [this] { update(); });
    cap->handlers().hover = [this, cap](bool entered) {
        if (entered || m_hovered == cap)
            m_hovered = entered ? cap : nullptr;
    };
    adopt(cap);
    return cap;
}

QSize KeyboardBoard::contentSize(int) const
{
    return {0, int(m_rows.size()) * (unit + gap) - gap};
}

void KeyboardBoard::layoutContent(const QRect& rect)
{
    const double pitch = pitchWithin(rect.width());
    int top = rect.top() + qRound((rect.height() + gap - pitch * double(m_rows.size())) / 2);
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        double left = rect.left() + (rect.width() + gap - pitch * unitsIn(PhysicalKey::rows()[row])) / 2;
        for (KeyboardKey* cap : m_rows[row]) {
            const double next = left + pitch * cap->key().width;
            cap->place({qRound(left), top, qRound(next) - qRound(left) - gap, int(pitch) - gap});
            left = next;
        }
        top += int(pitch);
    }
    placePopover();
}

void KeyboardBoard::paintContent(QPainter& painter, const QRect&)
{
    for (const KeyboardKey* cap : m_rows | std::views::join)
        cap->drawGlow(painter);
    for (const KeyboardKey* cap : m_rows | std::views::join)
        cap->drawCap(painter);
}

void KeyboardBoard::showEvent(QShowEvent*)
{
    m_context.live.startMonitoring(*this);
}

void KeyboardBoard::hideEvent(QHideEvent*)
{
    m_hovered = nullptr;
    m_context.live.stopMonitoring(*this);
}

void KeyboardBoard::followState()
{
    const auto lit =
        KeyboardShortcuts::byKeyCode(KeyboardShortcuts::entries(m_context.registry, m_context.hotkeys.bindings()));
    for (KeyboardKey* cap : m_rows | std::views::join)
        followKey(*cap, lit);
    placePopover();
    update();
}

void KeyboardBoard::followKey(KeyboardKey& cap, const QHash<quint32, KeyboardEntry>& lit)
{
    const std::optional<quint32> code = cap.key().keyCode;
    const auto entry = code && lit.contains(*code) ? std::optional(lit[*code]) : std::nullopt;
    cap.setState({.entry = entry,
                  .isOffline = entry && entry->requiresNetwork && !m_context.network.isOnline(),
                  .isHovered = entry && &cap == m_hovered,
                  .isPressed = code && m_context.live.isPressed(*code),
                  .isHeld = cap.key().isModifierLayer() && m_context.live.isHeld(cap.key().layer)});

    cap.handlers().click = entry ? Action([this, &cap] { launch(cap); }) : Action();
    const QString name = entry ? entry->name + ", " + entry->hotkey.display() : cap.key().label;
    if (cap.accessibleName() != name)
        cap.setAccessibleName(name);
}

void KeyboardBoard::placePopover()
{
    if (m_hovered && m_hovered->state().entry)
        m_popover->present(*m_hovered->state().entry, m_hovered->state().isOffline, m_hovered->geometry());
    else
        m_popover->dismiss();
}

void KeyboardBoard::launch(const KeyboardKey& cap)
{
    m_hovered = nullptr;
    m_context.launch(cap.state().entry->id);
}

} // namespace orv
