#pragma once

#include "Platform/Freedesktop/IBusRules.h"
#include "Platform/Freedesktop/SessionBus.h"
#include "Platform/InputMethodFramework.h"

namespace orv {

/// IBus, through the bus of its own whose address it leaves in the user's configuration. Its engine is one for every
/// window, so it steps aside for whichever window gets the keys. It steps aside to the engine of the keyboard layout in
/// force, because IBus's panel gives the keyboard the layout of each engine that it is switched to.
class IBusInputMethod : public InputMethodFramework {
public:
    /// Who hands IBus the keys that Orv presses.
    enum class Keys {
        FromTheWindow, ///< The window's toolkit, which keeps each key's modifiers.
        /// The compositor, as GNOME Shell does, and KWin with IBus as its virtual keyboard: the keys that IBus declines
        /// reach the application late, with the modifiers held by then, so that Shift+0 came as "0". Every text is
        /// pasted, whatever the engine.
        FromTheDesktop,
    };

    /// `layout` tells the layout in force, none where it cannot be read.
    IBusInputMethod(std::function<std::optional<ibus::Layout>()> layout, Keys keys,
                    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());

    Task<Result<std::optional<State>>> state() override;
    Task<Result<>> stepAside() override;
    Task<Result<>> restore(State state) override;

private:
    /// The bus of the daemon that runs; an error where none does any more.
    Result<std::shared_ptr<SessionBus>> bus();
    Task<Result<Variant>> call(QByteArray method, Variant arguments = {});
    Task<Result<QString>> globalEngine();
    Task<Result<>> switchTo(QString engine);

    std::function<std::optional<ibus::Layout>()> m_layout;
    Keys m_keys;
    QProcessEnvironment m_environment;
    QByteArray m_address;
    std::shared_ptr<SessionBus> m_bus;
    std::optional<std::pair<ibus::Layout, QString>> m_layoutEngine; ///< The last one looked up.
};

} // namespace orv
