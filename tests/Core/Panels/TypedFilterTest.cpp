#include "Core/Panels/TypedFilter.h"

#include "Core/Panels/PalettePanel.h"
#include "Core/Panels/PanelViews.h"
#include "Core/Text/Strings.h"
#include "Support/Testing.h"

#include <QTest>

namespace orv {
namespace {

using Attribute = QInputMethodEvent::Attribute;
constexpr auto cursor = QInputMethodEvent::Cursor;
constexpr auto textFormat = QInputMethodEvent::TextFormat;

/// What an input method sends, which becomes an event where it is sent.
struct Input {
    QString preedit;
    QList<Attribute> attributes;
    QString commit;

    void applyTo(const std::function<void(QInputMethodEvent&)>& receive) const
    {
        QInputMethodEvent event(preedit, attributes);
        event.setCommitString(commit);
        receive(event);
    }
};

Input composing(const QString& preedit, const QList<Attribute>& attributes = {}, const QString& commit = {})
{
    return {preedit, attributes, commit};
}

QString apply(Composition& composition, const Input& input)
{
    QString committed;
    input.applyTo([&](QInputMethodEvent& event) { committed = composition.apply(event); });
    return committed;
}

QTextCharFormat highlighted()
{
    QTextCharFormat format;
    format.setBackground(Qt::white);
    return format;
}

TEST(Composition, FollowsWhatTheInputMethodStatesAnew)
{
    struct Case {
        const char* what;
        Input input;
        QString text;
        QString committed;
        int caret;
        bool showsCaret;
    };
    const Case cases[] = {
        {"a composition with its caret at the end", composing("ni hao"), "ni hao", "", 6, true},
        {"the caret where the input method puts it", composing("ni hao", {{cursor, 2, 1}}), "ni hao", "", 2, true},
        {"a hidden caret", composing("ni hao", {{cursor, 6, 0}}), "ni hao", "", 6, false},
        {"a caret past the end", composing("ni", {{cursor, 9, 1}}), "ni", "", 2, true},
        {"a commit that ends it", composing("", {}, "你好"), "", "你好", 0, false},
        {"a commit and the start of the next", composing("s", {}, "你好"), "s", "你好", 1, true},
    };
    for (const Case& c : cases) {
        Composition composition;
        apply(composition, composing("earlier", {{cursor, 1, 0}}));
        EXPECT_EQ(apply(composition, c.input), c.committed) << c.what;
        EXPECT_EQ(composition.text(), c.text) << c.what;
        EXPECT_EQ(composition.caret(), c.caret) << c.what;
        EXPECT_EQ(composition.showsCaret(), c.showsCaret) << c.what;
        EXPECT_EQ(composition.isActive(), !c.text.isEmpty()) << c.what;
    }
}

TEST(Composition, UnderlinesAllOfItAndKeepsTheInputMethodsFormatsWithinIt)
{
    Composition composition;
    apply(composition,
          composing("ni hao",
                    {{textFormat, 3, 10, QVariant(highlighted())},
                     {textFormat, -4, 2, QVariant(highlighted())},
                     {textFormat, 0, 2, QVariant(QTextFormat())}}));
    const QList<QTextLayout::FormatRange> formats = composition.formats(4);
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(formats[0].start, 4);
    EXPECT_EQ(formats[0].length, 6);
    EXPECT_TRUE(formats[0].format.fontUnderline());
    EXPECT_EQ(formats[1].start, 7);
    EXPECT_EQ(formats[1].length, 3);
    EXPECT_EQ(formats[1].format.background(), QBrush(Qt::white));

    apply(composition, composing("", {}, "你好"));
    EXPECT_TRUE(composition.formats(4).isEmpty());
}

struct TypedFilterTest : testing::Test {
    struct List : PaletteList<QString> {
        List()
            : PaletteList(containsIgnoringCase)
        {
        }
    } list;
    std::unique_ptr<PalettePanel> panel;
    QStringList pressed;
    bool composes = true;

    void SetUp() override
    {
        list.reset({"git status", "你好 world"});
        const View header = PaletteHeader(
            "terminal.fill", [this] { return list.query(); }, "Type to filter…", "Test");
        const Row withSwitch =
            Row{header, TypedFilter(QString(), "hidden").composing([this] { return composes; }).visible(false)};
        panel = std::make_unique<PalettePanel>("Test", PanelCard(withSwitch, EmptyMessage("rows"), View()), 12);
        panel->content().observe(list);
        panel->onKey = [this](const QKeyEvent& event) {
            pressed.append(event.text());
            return list.handleKey(event);
        };
        panel->setCardSize({600, 300});
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        panel->content().refresh();
    }

    [[nodiscard]] TypedFilterElement& filter() const { return *TypedFilterElement::shownIn(*panel); }

    void send(const Input& input) const
    {
        input.applyTo([this](QInputMethodEvent& event) { QCoreApplication::sendEvent(panel.get(), &event); });
        panel->content().refresh();
    }

    [[nodiscard]] QRectF caret() const { return panel->inputMethodQuery(Qt::ImCursorRectangle).toRectF(); }
    /// The filter's place in the panel.
    [[nodiscard]] QRectF field() const { return QRectF(filter().mapTo(panel.get(), QPoint()), filter().size()); }
};

TEST_F(TypedFilterTest, ShowsTheCompositionAfterTheQueryWithTheCandidatesAtItsCaret)
{
    EXPECT_EQ(filter().text(), "Type to filter…");
    const QRectF empty = caret();
    EXPECT_TRUE(field().contains(empty.center())) << "The caret of an empty filter lies at its start.";
    EXPECT_LT(empty.left() - field().left(), 2);

    list.setQuery("git ");
    panel->content().refresh();
    const QRectF afterQuery = caret();
    EXPECT_GT(afterQuery.left(), empty.left() + 10);

    send(composing("ni hao"));
    EXPECT_EQ(filter().text(), "git ni hao");
    EXPECT_EQ(list.query(), "git ") << "What is being composed does not filter yet.";
    const QRectF atEnd = caret();
    EXPECT_GT(atEnd.left(), afterQuery.left() + 10);
    EXPECT_TRUE(field().contains(atEnd.center()));
    EXPECT_EQ(atEnd.height(), QFontMetricsF(filter().textFont()).height());

    send(composing("ni hao", {{cursor, 2, 1}}));
    EXPECT_LT(caret().left(), atEnd.left()) << "The candidates follow the caret inside the composition.";
    EXPECT_GT(caret().left(), afterQuery.left());

    EXPECT_EQ(panel->inputMethodQuery(Qt::ImEnabled), true);
    EXPECT_EQ(panel->inputMethodQuery(Qt::ImFont).value<QFont>(), filter().textFont());
    EXPECT_FALSE(panel->inputMethodQuery(Qt::ImSurroundingText).isValid())
        << "Offered no surrounding text, an input method cannot ask to replace what the palette keeps.";
}

TEST_F(TypedFilterTest, ACommitFiltersAsTypedTextDoesAndEndsTheComposition)
{
    send(composing("ni hao"));
    EXPECT_TRUE(pressed.isEmpty());
    send(composing("", {}, "你好"));
    EXPECT_EQ(pressed, QStringList{"你好"});
    EXPECT_EQ(list.query(), "你好");
    EXPECT_EQ(list.filtered(), QStringList{"你好 world"});
    EXPECT_EQ(filter().text(), "你好");
    EXPECT_FALSE(filter().composition().isActive());

    // A composition that is cancelled leaves the filter as it was; the placeholder comes back once both are empty.
    send(composing("x"));
    send(composing(""));
    EXPECT_EQ(filter().text(), "你好");
    list.setQuery({});
    panel->content().refresh();
    send(composing("n"));
    EXPECT_EQ(filter().text(), "n");
    send(composing(""));
    EXPECT_EQ(filter().text(), "Type to filter…");
}

TEST_F(TypedFilterTest, AFilterThatDoesNotComposeTurnsTheInputMethodAwayAndDropsWhatItHeld)
{
    panel.reset();
    // A launcher that arranges its grid takes letters as keys of its own.
    bool arranging = false;
    const TypedFilter typed =
        TypedFilter([this] { return list.query(); }, "Search tools…").composing([&] { return !arranging; });
    panel = std::make_unique<PalettePanel>("Test", Row{typed}.padding(10), 12);
    panel->setCardSize({400, 100});
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    panel->content().refresh();

    send(composing("p"));
    EXPECT_EQ(filter().text(), "p");
    arranging = true;
    panel->content().refresh();
    EXPECT_EQ(panel->inputMethodQuery(Qt::ImEnabled), false);
    EXPECT_EQ(filter().text(), "Search tools…");
    send(composing("q"));
    EXPECT_EQ(filter().text(), "Search tools…");
}

TEST_F(TypedFilterTest, ALongFilterIsCutAtItsStartAndKeepsTheCompositionAndItsCaretInView)
{
    list.setQuery(QString(200, 'g'));
    panel->content().refresh();
    send(composing("ni hao"));
    EXPECT_TRUE(filter().text().endsWith("ni hao"));
    EXPECT_TRUE(field().adjusted(-1, 0, 1, 0).contains(caret().center()));
    EXPECT_GT(caret().left(), field().center().x());
}

TEST_F(TypedFilterTest, HidingThePanelEndsTheComposition)
{
    send(composing("ni hao"));
    panel->hide();
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    EXPECT_FALSE(filter().composition().isActive());
    EXPECT_EQ(filter().text(), "Type to filter…");
}

} // namespace
} // namespace orv
