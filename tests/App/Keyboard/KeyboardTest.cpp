#include "App/Keyboard/KeyboardLiveState.h"
#include "App/Keyboard/KeyboardShortcuts.h"
#include "Core/Framework/KeyCodes.h"
#include "Support/TestTool.h"
#include "Support/Testing.h"

#include <QWindow>

namespace orv {
namespace {

TEST(KeyboardShortcuts, OnlyEnabledToolsOnExactlyControlAndAltLightAKey)
{
    const QTemporaryDir folder;
    SettingsStore store(folder.filePath("settings.json"));
    ToolRegistry registry(store);
    TestTool first{{.id = "first"}}, later{{.id = "later"}}, off{{.id = "off"}}, shifted{{.id = "shifted"}};
    TestTool hidden{{.id = "hidden"}}, unbound{{.id = "unbound", .defaultHotkey = Hotkey::controlAlt("U")}};
    registry.bootstrap({&first, &later, &off, &shifted, &hidden, &unbound});
    registry.setEnabled(false, "off");
    const QMap<QString, Hotkey> bindings{
        {"first", Hotkey::controlAlt("K")},
        {"later", Hotkey::controlAlt("K")},
        {"off", Hotkey::controlAlt("O")},
        {"shifted", {KeyCodes::named("S"), Hotkey::control | Hotkey::alt | Hotkey::shift}},
        {"hidden", Hotkey::controlAlt("T")},
    };

    QStringList lit;
    for (const KeyboardEntry& entry : KeyboardShortcuts::byKeyCode(KeyboardShortcuts::entries(registry, bindings)))
        lit << KeyCodes::name(entry.hotkey.keyCode) + " " + entry.id;
    EXPECT_THAT(lit,
                testing::UnorderedElementsAre("K later", "Space system.launcher", "T system.settings",
                                              ", system.settings.alt", "H system.keyboard"));
}

TEST(KeyboardLiveState, EchoesHeldKeysUntilTheyRiseOrTheFocusLeaves)
{
    constexpr quint32 leftControl = 37, rightControl = 105, letterK = 45;
    const quint32 k = KeyCodes::named("K");
    QWindow window;
    const auto send = [&](QEvent::Type type, int key, quint32 scanCode, Qt::KeyboardModifiers before) {
        QKeyEvent event(type, key, before, scanCode, 0, 0);
        QCoreApplication::sendEvent(&window, &event);
    };
    KeyboardLiveState live;
    const QObject keyboard, another;
    live.startMonitoring(keyboard);
    live.startMonitoring(another);
    live.stopMonitoring(another);

    send(QEvent::KeyPress, Qt::Key_Control, leftControl, {});
    send(QEvent::KeyPress, Qt::Key_Control, rightControl, Qt::ControlModifier);
    send(QEvent::KeyRelease, Qt::Key_Control, leftControl, Qt::ControlModifier);
    EXPECT_TRUE(live.isHeld(Qt::ControlModifier));
    EXPECT_FALSE(live.isHeld(Qt::AltModifier));
    send(QEvent::KeyRelease, Qt::Key_Control, rightControl, Qt::ControlModifier);
    EXPECT_FALSE(live.isHeld(Qt::ControlModifier));

    send(QEvent::KeyPress, Qt::Key_K, letterK, {});
    EXPECT_TRUE(live.isPressed(k));
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(&window, &focusOut);
    EXPECT_FALSE(live.isPressed(k));

    live.stopMonitoring(keyboard);
    send(QEvent::KeyPress, Qt::Key_K, letterK, {});
    EXPECT_FALSE(live.isPressed(k));
}

} // namespace
} // namespace orv
