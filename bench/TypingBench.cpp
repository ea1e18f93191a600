#include "Bench.h"

#include "Platform/X11/Typist.h"
#include "Support/Desktop/Probe.h"

namespace orv {
namespace {

TEST_F(Bench, Typing)
{
    qputenv("DISPLAY", desktop.environment.value("DISPLAY").toUtf8());
    const auto withOrv = [](const QString& text) { EXPECT_TRUE(x11::pressKeys(*keystrokesFor(text), {})); };
    const auto withXdotool = [this](const QString& text) { desktop.run({"xdotool", "type", "--delay", "0", text}); };

    // Until the last character is in the terminal, and every one right.
    const auto timeFor = [this](const QString& text, const std::function<void(const QString&)>& type) {
        return median(5, [&] {
            const Terminal terminal(desktop);
            return millisecondsFor([&] {
                type(text);
                spinUntil("exactly that text has arrived", [&] { return terminal.received() == text; });
            });
        });
    };

    const QString ascii = QString("git commit -m \"Fix: 2 + 2 == 4\" && ls ~/Orv; ").repeated(50).left(2000);
    report({"Typing 2,000 ASCII characters", timeFor(ascii, withOrv)},
           {"xdotool type --delay 0", timeFor(ascii, withXdotool)}, 1.0 / 3);
    report({"Typing 2,000 mixed characters, none wrong", timeFor(mixedText(2000), withOrv)});
    qunsetenv("DISPLAY");
}

} // namespace
} // namespace orv
