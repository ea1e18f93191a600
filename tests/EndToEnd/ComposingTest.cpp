#include "Support/Desktop/InputMethod.h"
#include "Support/EndToEnd.h"

namespace orv {
namespace {

/// Pinyin is on, as it is all day for many who write Chinese, while they use Orv's palettes.
struct Composing : EndToEndTest {
    std::optional<InputMethod> inputMethod;

    void SetUp() override
    {
        if (!InputMethod::isInstalled())
            GTEST_SKIP() << "fcitx5 with Pinyin is not installed.";
        inputMethod.emplace(desktop);
    }

    void open(const QString& keys, const QString& title)
    {
        desktop.press(keys);
        inputMethod->waitForInputContext(desktop.waitForWindow(title));
    }

    [[nodiscard]] bool isOpen(const QString& title) const { return desktop.window(title).has_value(); }
};

TEST_F(Composing, EveryTypedFilterShowsTheCompositionWithTheCandidatesAtItsCaret)
{
    struct Palette {
        QString title;
        QString summon;
        QString before; ///< Keys that lead to its filter,
        QString placeholder; ///< and what the filter shows once they have.
        QString close;
    };
    const Palette palettes[] = {
        {"Frequent CLIs", "ctrl+alt+Return", "", "", "Escape"},
        {"Kavo History", "ctrl+alt+s", "", "", "Escape"},
        {"Open Project", "ctrl+alt+o", "", "", "Escape"},
        {"Inject MD", "ctrl+alt+a", "Return", "Filter projects…", "Escape Escape"},
        {"Tool Launcher", "ctrl+alt+space", "", "", "Escape Escape"},
    };
    app.start();
    for (const Palette& palette : palettes) {
        SCOPED_TRACE(palette.title.toStdString());
        open(palette.summon, palette.title);
        if (!palette.before.isEmpty()) {
            desktop.press(palette.before);
            // Until the filter shows, the stage before it takes the letters as they are.
            ASSERT_TRUE(app.sees(Named(palette.placeholder).exactly().in(palette.title)));
        }
        desktop.type("nihao");

        const QRect composed = app.find(Named("ni hao").exactly().in(palette.title)).area;
        const QRect candidates = inputMethod->waitForCandidates();
        EXPECT_GE(candidates.left(), composed.left() - 2);
        EXPECT_LE(candidates.left(), composed.right() + 2)
            << "The candidates sit at the caret, not at the panel's edge.";
        EXPECT_GE(candidates.top(), composed.center().y());
        EXPECT_LE(candidates.top(), composed.bottom() + 16);

        desktop.press("space");
        EXPECT_TRUE(app.sees(Named("你好").exactly().in(palette.title)));
        EXPECT_TRUE(app.doesNotSee(Named("ni hao").exactly().in(palette.title)));
        desktop.press(palette.close);
        desktop.waitForWindowToClose(palette.title);
    }
}

/// A window's first showing is the slowest, and it has no input context yet.
TEST_F(Composing, KeysTypedAtOnceAfterTheHotKeyAreComposed)
{
    app.start();
    for (const auto& [title, summon] : {std::pair<QString, QString>{"Frequent CLIs", "ctrl+alt+Return"},
                                        std::pair<QString, QString>{"Tool Launcher", "ctrl+alt+space"}}) {
        SCOPED_TRACE(title.toStdString());
        desktop.press(summon + " n i h a o");
        EXPECT_TRUE(app.sees(Named("ni hao").exactly().in(title)));
        inputMethod->waitForCandidates();
        desktop.press("space");
        EXPECT_TRUE(app.sees(Named("你好").exactly().in(title)));
        desktop.press("Escape Escape");
        desktop.waitForWindowToClose(title);
    }
}

TEST_F(Composing, TheEnginesKeysStayWithItAndThePalettesKeysWorkWhenItIsOff)
{
    Terminal terminal(desktop);
    app.start();
    const QString palette = "Frequent CLIs";
    const Named first = Named("Claude — skip permissions").in(palette);

    open("ctrl+alt+Return", palette);
    desktop.type("nihao");
    inputMethod->waitForCandidates();
    desktop.press("Down");
    EXPECT_TRUE(app.sees(first, &SeenElement::isSelected)) << "Down moved among the candidates, not the commands.";
    desktop.press("Escape");
    EXPECT_TRUE(app.doesNotSee(Named("ni hao").exactly().in(palette)));
    EXPECT_TRUE(isOpen(palette)) << "Escape ended the composition, and only that.";

    desktop.type("codex");
    desktop.press("Return");
    EXPECT_TRUE(app.sees(Named("codex").exactly().in(palette)));
    EXPECT_TRUE(app.sees(Named("Codex — YOLO").in(palette), &SeenElement::isSelected));
    EXPECT_TRUE(isOpen(palette)) << "Return committed the letters, and inserted nothing.";
    desktop.press("Return");
    EXPECT_TRUE(terminal.receives("codex --yolo"));

    // The launcher's digits choose a candidate while Pinyin composes, and run a tool once it does not.
    open("ctrl+alt+space", "Tool Launcher");
    desktop.type("nihao");
    inputMethod->waitForCandidates();
    desktop.press("2");
    // Which candidate is second is the engine's own: fcitx5 5.0 offers 你 there, and "hao" is still being composed;
    // 5.1 offers 👋 for the whole. Either way the digit chose one, and ran no tool.
    const auto hasChosen = [this] {
        return std::ranges::any_of(app.elements(), [](const SeenElement& element) {
            return element.window == "Tool Launcher"
                && (element.name == "你hao" || element.name == "No matching tools");
        });
    };
    EXPECT_TRUE(comesTrue(hasChosen, [] { return "The launcher shows neither 你hao nor a chosen whole."; }));
    EXPECT_TRUE(app.doesNotSee(Named("ni hao").exactly().in("Tool Launcher")));
    EXPECT_TRUE(isOpen("Tool Launcher"));
    desktop.press("Escape 1");
    inputMethod->waitForInputContext(desktop.waitForWindow(palette));

    // With the engine off, every key is the palette's at once.
    inputMethod->toggle();
    desktop.type("claude");
    EXPECT_TRUE(app.sees(Named("claude").exactly().in(palette)));
    EXPECT_FALSE(inputMethod->candidates());
    desktop.press("BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace Down Up Down Return");
    EXPECT_TRUE(terminal.receives("codex --yolocodex --yolo"));
}

} // namespace
} // namespace orv
