#pragma once

#include "App/Keyboard/KeyboardKey.h"
#include "App/Keyboard/KeyboardLiveState.h"
#include "Core/Framework/HotkeyCenter.h"
#include "Platform/NetworkMonitor.h"

namespace orv {

/// What the on-screen keyboard reads, and how it opens what a key stands for.
struct KeyboardContext {
    const ToolRegistry& registry;
    const HotkeyCenter& hotkeys;
    const NetworkMonitor& network;
    KeyboardLiveState& live;
    std::function<void(const QString& entryID)> launch;
};

class ToolPopover;

/// The five rows of keys, centred in the room that they are given, and the popover of the lit key under the pointer.
class KeyboardBoard : public Element {
public:
    explicit KeyboardBoard(KeyboardContext context);

private:
    [[nodiscard]] QSize contentSize(int maxWidth) const override;
    [[nodiscard]] int leastContentWidth() const override { return 0; }
    void layoutContent(const QRect& rect) override;
    void paintContent(QPainter& painter, const QRect& rect) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    KeyboardKey* makeKey(const PhysicalKey& key);
    void followState();
    void followKey(KeyboardKey& cap, const QHash<quint32, KeyboardEntry>& lit);
    void placePopover();
    void launch(const KeyboardKey& cap);

    KeyboardContext m_context;
    QList<QList<KeyboardKey*>> m_rows;
    KeyboardKey* m_hovered = nullptr;
    ToolPopover* m_popover;
};

} // namespace orv
