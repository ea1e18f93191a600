#include "Platform/InputMethodGuard.h"
#include "Support/Testing.h"

namespace orv {
namespace {

using State = InputMethodFramework::State;
const State pinyin{.engine = "pinyin", .composes = true};
const State layout{.engine = "keyboard-us"};

/// The user's input method and the keyboard, writing what happens to them into one story.
struct Story {
    QStringList events;
    std::optional<State> state = pinyin; ///< None: the framework does not run.
    bool refusesToStepAside = false;
    bool takesFocusAtAKey = false;
    std::optional<Error> unreachable;
};

struct StoryInputMethod : InputMethodFramework {
    explicit StoryInputMethod(Story& story)
        : story(story)
    {
    }
    Task<Result<std::optional<State>>> state() override
    {
        if (story.unreachable)
            co_return *story.unreachable;
        std::optional<State> now = story.state;
        if (now && story.takesFocusAtAKey && !story.events.contains("key Control"))
            now->isFocused = false;
        co_return now;
    }
    Task<Result<>> stepAside() override
    {
        story.events.append("step aside");
        if (!story.refusesToStepAside)
            story.state = layout;
        co_return Done{};
    }
    Task<Result<>> restore(State state) override
    {
        story.events.append("restore " + state.engine);
        story.state = state;
        co_return Done{};
    }
    Story& story;
};

struct StoryKeyboard : Keyboard {
    explicit StoryKeyboard(Story& story)
        : story(story)
    {
    }
    Task<Result<>> type(QString text) override
    {
        // What a composing engine makes of keys.
        story.events.append(story.state && story.state->composes ? "garbled" : "type " + text);
        co_return Done{};
    }
    Task<Result<>> paste(QString text) override
    {
        story.events.append("paste " + text);
        co_return Done{};
    }
    Task<Result<>> press(Command command) override
    {
        story.events.append(command == Command::Control ? "key Control" : "key");
        co_return Done{};
    }
    Story& story;
};

struct Guard : testing::Test {
    Story story;
    InputMethodGuard guard{std::make_unique<StoryKeyboard>(story), {std::make_shared<StoryInputMethod>(story)}, 50ms};
};

TEST_F(Guard, AnEngineThatComposesStepsAsideForAStretchOfTypingAndComesBackAsItWas)
{
    ASSERT_TRUE(await(guard.type("ni")));
    ASSERT_TRUE(await(guard.press(Keyboard::Command::Return)));
    EXPECT_TRUE(eventually([&] { return story.events.size() == 4; }, 2s));
    EXPECT_EQ(story.events, (QStringList{"step aside", "type ni", "key", "restore pinyin"}));
    EXPECT_EQ(story.state, pinyin);
}

TEST_F(Guard, WhatDoesNotComposeIsLeftAlone)
{
    for (const std::optional<State>& state : {std::optional<State>(), std::optional(layout)}) {
        story = {.state = state};
        ASSERT_TRUE(await(guard.type("ni")));
        EXPECT_FALSE(eventually([&] { return story.events.size() > 1; }, 200ms));
        EXPECT_EQ(story.events, QStringList{"type ni"});
        EXPECT_EQ(story.state, state);
    }
}

TEST_F(Guard, AWindowThatTakesTheFocusOnlyAtAKeyGetsAHarmlessOneFirst)
{
    story.takesFocusAtAKey = true;
    ASSERT_TRUE(await(guard.type("ni")));
    EXPECT_TRUE(eventually([&] { return story.events.size() == 4; }, 2s));
    EXPECT_EQ(story.events, (QStringList{"key Control", "step aside", "type ni", "restore pinyin"}));
}

/// Under KWin's protocol for input methods, fcitx5 hands the window each key, and KWin gave some of them the modifiers
/// that were down before or after them. The text goes by the clipboard then, whatever the engine; Return stays a key.
TEST_F(Guard, AWindowThatGetsItsKeysOnlyFromTheInputMethodHasTheTextPasted)
{
    for (const State& user : {pinyin, layout}) {
        State relayed = user;
        relayed.relaysKeys = true;
        story = {.state = relayed};
        ASSERT_TRUE(await(guard.type("ni")));
        ASSERT_TRUE(await(guard.press(Keyboard::Command::Return)));
        const QStringList expected = user.composes ? QStringList{"step aside", "paste ni", "key", "restore pinyin"}
                                                   : QStringList{"paste ni", "key"};
        EXPECT_TRUE(eventually([&] { return story.events.size() == expected.size(); }, 2s));
        EXPECT_EQ(story.events, expected);
    }
    // Where the next window does not get its keys so, they are typed again.
    story = {.state = pinyin};
    ASSERT_TRUE(await(guard.type("ni")));
    EXPECT_EQ(story.events.value(1), "type ni");
}

TEST_F(Guard, NothingIsTypedWhereTheEngineCannotBeMadeToStepAside)
{
    story.refusesToStepAside = true;
    const Result<> typed = await(guard.type("ni"));
    ASSERT_FALSE(typed);
    EXPECT_THAT(typed.error().message.toStdString(), testing::HasSubstr("pinyin"));
    EXPECT_EQ(story.events, (QStringList{"step aside", "restore pinyin"}));

    story = {.unreachable = Error{"No reply."}};
    EXPECT_FALSE(await(guard.type("ni")));
    EXPECT_TRUE(story.events.isEmpty());
}

} // namespace
} // namespace orv
