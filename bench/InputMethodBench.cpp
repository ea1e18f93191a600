#include "Bench.h"

#include "Support/Desktop/IBus.h"
#include "Support/Desktop/InputMethod.h"
#include "Support/Desktop/Probe.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

namespace orv {
namespace {

/// How long a command of Frequent CLIs takes from the Return that chooses it: until its text is in the terminal, until
/// its own Return is too, and until the user's engine is back.
struct Delivery {
    double text = 0;
    double withReturn = 0;
    double engineBack = 0;
};

class InputMethodBench : public Bench {
protected:
    const QString command = QString("git commit -m \"Fix: 2 + 2 == 4\" && ls ~/Orv; ").repeated(50).left(2000);

    /// Runs the command five times into fresh terminals, and gives the median of each figure. `prepare` readies the
    /// terminal; `isEngineBack`, where there is an input method, tells whether the user's engine is on.
    Delivery deliver(const std::function<void()>& prepare, const std::function<bool()>& isEngineBack = {})
    {
        app.isAccessible = false;
        app.seed("FrequentCLIs/commands.json", commandsEndingWith(command));
        app.start();
        std::vector<Delivery> runs(5);
        for (Delivery& run : runs) {
            const Terminal terminal(desktop);
            if (prepare)
                prepare();
            desktop.press("ctrl+alt+Return");
            desktop.waitForWindow("Frequent CLIs");
            // Arrows pass through every engine untouched, as letters would not under IBus, whose Pinyin serves the
            // palette too.
            desktop.press("Down");
            const auto start = std::chrono::steady_clock::now();
            desktop.press("Return");
            // Every figure is looked at in one loop, so that none waits for another.
            std::optional<double> text, withReturn, engineBack;
            double nextLook = 0;
            spinUntil("the command has arrived and the engine is back", [&] {
                const double now =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
                const QString received = terminal.received();
                if (!text && received.startsWith(command))
                    text = now;
                if (!withReturn && received == command + '\n')
                    withReturn = now;
                // Orv sets the engine aside before it types, and gives it back once the Return is in. The engine is
                // asked every 20 ms, which keeps the input method about as busy as a user typing on would.
                if (isEngineBack && withReturn && !engineBack && now >= nextLook) {
                    nextLook = now + 20;
                    if (isEngineBack())
                        engineBack = now;
                }
                return withReturn && (engineBack || !isEngineBack);
            });
            run = {*text, *withReturn, engineBack.value_or(*withReturn)};
        }
        app.quit();
        const auto medianOf = [&](double Delivery::*figure) {
            std::vector<double> values;
            for (const Delivery& run : runs)
                values.push_back(run.*figure);
            std::ranges::sort(values);
            return values[values.size() / 2];
        };
        return {medianOf(&Delivery::text), medianOf(&Delivery::withReturn), medianOf(&Delivery::engineBack)};
    }

    /// The same command without any input method, on the same desktop.
    Delivery baseline() { return deliver({}); }

    /// The same text typed by xdotool through the input method with its engine off: what the detour through the input
    /// method costs whoever types.
    Figure detour(const std::function<void()>& engineOff)
    {
        return {"xdotool through it, engine off", median(3, [&] {
                    const Terminal terminal(desktop);
                    engineOff();
                    return millisecondsFor([&] {
                        desktop.run({"xdotool", "type", "--delay", "0", command});
                        spinUntil("the text has arrived", [&] { return terminal.received() == command; });
                    });
                })};
    }

    void reportAgainst(const QString& name, const Delivery& figures, const Delivery& without, const Figure& detour)
    {
        const Figure text{name + ": text", figures.text};
        report(text, {"no input method", without.text});
        report(text, detour, 1.5);
        report({name + ": text and Return", figures.withReturn}, {"no input method", without.withReturn});
        // Orv presses Return 80 ms after the text has arrived, whatever the keyboard.
        report({name + ": its Return after the text", figures.withReturn - figures.text},
               {"no input method", without.withReturn - without.text}, 4);
        // The user may go on typing in their own language once the Return is in.
        report({name + ": engine back after the Return", figures.engineBack - figures.withReturn}, 500);
    }
};

TEST_F(InputMethodBench, TypingUnderFcitx5WithPinyinOn)
{
    if (!InputMethod::isInstalled())
        GTEST_SKIP() << "fcitx5 with Pinyin is not installed.";
    const Delivery without = baseline();
    InputMethod fcitx(desktop, InputMethod::Use::PerWindow);
    const Figure xdotool = detour([&] { fcitx.switchTo("xterm", "keyboard-us"); });
    const Delivery with =
        deliver([&] { fcitx.switchTo("xterm", "pinyin"); }, [&] { return fcitx.engine() == "pinyin"; });
    reportAgainst("fcitx5 into xterm", with, without, xdotool);
}

TEST_F(InputMethodBench, TypingUnderIBusWithPinyinOn)
{
    if (!IBus::isInstalled())
        GTEST_SKIP() << "IBus with Intelligent Pinyin is not installed.";
    const Delivery without = baseline();
    IBus ibus(desktop);
    const Figure xdotool = detour([&] { ibus.switchTo("xkb:us::eng"); });
    // Asked of IBus's own bus, as its command line would keep the daemon and the machine busy at every look.
    QDBusConnection bus = QDBusConnection::connectToBus(QString::fromUtf8(desktop.run({"ibus", "address"})).trimmed(),
                                                        "input-method-bench");
    const auto engine = [&] {
        QDBusMessage question = QDBusMessage::createMethodCall("org.freedesktop.IBus", "/org/freedesktop/IBus",
                                                               "org.freedesktop.DBus.Properties", "Get");
        question << "org.freedesktop.IBus"
                 << "GlobalEngine";
        const QDBusMessage reply = bus.call(question);
        // An engine's description, in a variant in the property's variant: its type's name, its attachments, then
        // its own name.
        const QVariant property = qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant();
        const auto description = qvariant_cast<QDBusArgument>(qvariant_cast<QDBusVariant>(property).variant());
        QString type, name;
        QVariantMap attachments;
        description.beginStructure();
        description >> type >> attachments >> name;
        return name;
    };
    const Delivery with = deliver([&] { ibus.switchTo("libpinyin"); }, [&] { return engine() == "libpinyin"; });
    reportAgainst("IBus into xterm", with, without, xdotool);
}

} // namespace
} // namespace orv
