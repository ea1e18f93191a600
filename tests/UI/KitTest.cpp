#include "UI/Kit.h"

#include "Support/Fakes.h"
#include "Support/Testing.h"
#include "UI/TransformEffect.h"
#include "UI/Views/LazyList.h"
#include "UI/Windows/Glass.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

namespace orv {
namespace {

struct KitTest : testing::Test {
    std::unique_ptr<GlassWindow> window;

    void show(const View& view, QSize size)
    {
        window = std::make_unique<GlassWindow>("Test", view);
        window->resize(size);
        window->present();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    static View block(int width, int height) { return View(new Element).size(width, height); }
};

TEST_F(KitTest, ANarrowRowCutsItsWidestTextAndNothingElse)
{
    const View icon = block(30, 30);
    const Text path(QString(5000, 'x'));
    const Text age("2 min ago");
    const Button button("Open", [] {});
    show(Row{icon, path, Spacer(), age, button}.padding(10), {400, 50});

    EXPECT_EQ(icon.element()->geometry(), QRect(10, 10, 30, 30));
    EXPECT_EQ(age.element()->size(), age.element()->measure());
    EXPECT_EQ(button.element()->size(), button.element()->measure());
    EXPECT_EQ(button.element()->geometry().right(), 389);
    EXPECT_LT(path.element()->geometry().right(), age.element()->x());
}

TEST_F(KitTest, AFillingTextTakesTheRoomThatTheRestLeavesAndWrapsOnlyWhenThatIsShort)
{
    const Text title("A tool with a name");
    const Text note = Text("Something about the key that was pressed").lineLimit(2).fillWidth();
    const View button = block(120, 24);
    show(Row{title, Spacer(), Row{note, button}.spacing(6)}.spacing(12).padding(10), {700, 60});
    const int line = title.element()->height();
    EXPECT_EQ(title.element()->size(), title.element()->measure());
    EXPECT_EQ(note.element()->height(), line);

    window->resize(title.element()->width() + 240, 60);
    EXPECT_TRUE(eventually([&] { return note.element()->height() > line; }));
    EXPECT_EQ(title.element()->size(), title.element()->measure());
    EXPECT_EQ(button.element()->size(), QSize(120, 24));
    window.reset();
}

/// How much neighbouring pixels differ: blurred edges differ less.
qint64 edges(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    qint64 sum = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 1; x < grey.width(); ++x)
            sum += std::abs(line[x] - line[x - 1]);
    }
    return sum;
}

TEST_F(KitTest, AGrownViewKeepsItsTextSharp)
{
    const Text words = Text("Sharp words, grown").style(TextStyle::Title3);
    show(Column{words}.padding(40), {320, 120});
    QWidget& widget = *words.element();
    const QPixmap plain = window->grab(widget.geometry());

    TransformEffect::apply(widget, {.scale = 1.5});
    QRectF grownArea(QPointF(), QSizeF(widget.size()) * 1.5);
    grownArea.moveCenter(QRectF(widget.geometry()).center());
    const QImage grown = window->grab(grownArea.toAlignedRect()).toImage();
    const QImage blurred = plain.toImage().scaled(grown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Drawn from its own pixels it comes out a little softer still than this; drawn afresh, clearly sharper.
    EXPECT_GT(edges(grown) * 10, edges(blurred) * 11);
    window.reset();
}

TEST_F(KitTest, APictureShowsTheColoursOfEveryFormatAtItsOwnSizeAndScaled)
{
    // A brush of a 1-bit image is a stipple in the brush's colour: it came out in black and white stripes.
    const QColor orange(255, 128, 0);
    QImage oneBit(100, 80, QImage::Format_Mono);
    oneBit.setColorTable({orange.rgb(), qRgb(0, 0, 0)});
    oneBit.fill(0);
    QImage palette(100, 80, QImage::Format_Indexed8);
    palette.setColorTable({orange.rgb()});
    palette.fill(0);

    for (const QImage& image : {oneBit, palette, oneBit.convertToFormat(QImage::Format_Grayscale8)}) {
        const QColor shade = image.pixelColor(0, 0);
        for (const auto& [size, mode] :
             {std::pair(QSize(100, 80), Picture::Mode::Fit), std::pair(QSize(50, 40), Picture::Mode::Fit),
              std::pair(QSize(46, 32), Picture::Mode::Fill)}) {
            const Picture picture = Picture(image, mode).size(size.width(), size.height());
            show(Column{picture}.padding(10), size + QSize(20, 20));
            const QImage shown = window->grab(picture.element()->geometry()).toImage();
            ASSERT_EQ(shown.size(), size);
            int wrong = 0;
            for (int y = 4; y < shown.height() - 4; ++y) {
                for (int x = 4; x < shown.width() - 4; ++x)
                    wrong += shown.pixelColor(x, y) != shade;
            }
            EXPECT_EQ(wrong, 0) << image.format() << " at " << size.width() << "×" << size.height();
        }
    }
    window.reset();
}

TEST_F(KitTest, WrappedTextPushesWhatFollowsDownAndHiddenViewsLeaveNoGap)
{
    Published<QString> words("short");
    const Text text = Text([&] { return words.get(); }).wrapping().visible([&] { return !words.get().isEmpty(); });
    const View below = block(10, 10);
    show(Column{text, below}.spacing(7).observing(words), {120, 400});
    const int line = text.element()->height();

    words.set(QString("many words ").repeated(8));
    EXPECT_TRUE(eventually([&] { return text.element()->height() >= 4 * line; }));
    EXPECT_EQ(below.element()->y(), text.element()->height() + 7);

    words.set({});
    EXPECT_TRUE(eventually([&] { return below.element()->y() == 0; }));
    window.reset();
}

TEST_F(KitTest, AButtonWhoseLabelChangesIsAsWideAsItsLongestLabelAndCutsNone)
{
    Published<bool> copied(false);
    const auto labelFor = [](bool on) { return on ? Label("Copied!", "checkmark") : Label("Copy Link", "doc.on.doc"); };
    const Button button = Button(Dynamic([&] { return copied.get(); }, labelFor)
                                     .transition(Motion::spring(0.3, 0.6), 0.8)
                                     .roomFor({labelFor(false), labelFor(true)})
                                     .centered(),
                                 {})
                              .prominent()
                              .minWidth(112);
    const View after = block(10, 10);
    show(Row{FocusRing(button, true), after}.observing(copied), {300, 60});
    const QRect before = button.element()->geometry();
    const auto shownText = [&] {
        // Elements have no meta-object of their own, so findChildren would list every widget.
        for (QWidget* child : button.element()->findChildren<QWidget*>())
            if (auto* text = dynamic_cast<TextElement*>(child); text && text->isVisible())
                return text;
        return static_cast<TextElement*>(nullptr);
    };
    const TextElement* first = shownText();
    ASSERT_NE(first, nullptr);
    const int afterX = after.element()->x();
    EXPECT_GE(first->width(), first->measure().width());

    copied.set(true);
    EXPECT_TRUE(eventually([&] {
        const TextElement* now = shownText();
        return now && now != first && now->width() >= now->measure().width();
    }));
    EXPECT_EQ(button.element()->geometry(), before);
    EXPECT_GE(shownText()->width(), shownText()->measure().width());
    EXPECT_EQ(after.element()->x(), afterX);
    window.reset();
}

TEST_F(KitTest, AViewMeasuresAfreshInTheTypeOfWhereItIsPut)
{
    const Text text("Copied!");
    const int regular = text.element()->measure().width();
    const Row heavy = Row().weight(QFont::Black).fontSize(20);
    heavy.add(text);
    EXPECT_GT(text.element()->measure().width(), regular);
}

TEST_F(KitTest, ControlsShowTheModelsAnswerAndFollowThePagesTabOrder)
{
    Published<QString> name;
    Published<int> version;
    int presses = 0;
    const View refused = Switch("Refused", {[] { return false; }, [&](bool) { ++presses; }});
    const Dynamic field([&] { return version.get(); },
                        [&](int) {
                            return TextField(
                                "Name",
                                {[&] { return name.get(); }, [&](const QString& typed) { name.set(typed.toUpper()); }});
                        });
    show(Column{field, refused}.observing(name, version), {200, 100});

    // The field is now younger than the switch, and must still come first.
    version.set(1);
    QCoreApplication::sendPostedEvents();
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    QTest::keyClicks(window->focusWidget(), "ab");
    EXPECT_TRUE(eventually([&] { return window->focusWidget()->property("text") == "AB"; }));

    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(refused.element()->accessibleState().checked);
    window.reset();
}

TEST_F(KitTest, AnEditorPastesOnlyPlainTextAndSurvivesAClipboardWithNothingOnIt)
{
    Published<QString> text;
    show(TextEditor("Describe it", {[&] { return text.get(); }, [&](const QString& typed) { text.set(typed); }})
             .observing(text),
         {300, 120});
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    QWidget* editor = window->focusWidget();
    ASSERT_TRUE(editor);

    FakeClipboard& clipboard = FakeDesktop::shared().clipboard;
    clipboard.content = {};
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(text.get(), "");

    clipboard.content = {{"text/html", "<b>bold</b> and <i>slanted</i>"}, {Clipboard::textFormat, "bold and slanted"}};
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(eventually([&] { return text.get() == "bold and slanted"; })) << text.get().toStdString();
    window.reset();
}

/// A clipboard whose owner answers only when the test lets it.
struct HeldClipboard : FakeClipboard {
    Deferred<bool> answer;

    Task<Result<std::optional<QByteArray>>> read(QString format) override
    {
        co_await answer.result();
        co_return std::optional(content.value(format));
    }
    Task<std::optional<QString>> readSelection() override
    {
        co_await answer.result();
        co_return selection;
    }
    Task<std::optional<QString>> readDrop(WId, QStringList) override
    {
        co_await answer.result();
        co_return dropped;
    }
};

/// What another program drags, which Qt would fetch from it, waiting, when asked for the data.
struct ForeignDrag : QMimeData {
    mutable bool isAsked = false;

    ForeignDrag() { setText("from afar"); }

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        isAsked = true;
        return QMimeData::retrieveData(format, type);
    }
};

TEST_F(KitTest, EveryPasteIntoAFieldWaitsForTheClipboardWithoutHoldingUpTheProgram)
{
    const auto press = [](QWidget* editor, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return [=] { QTest::keyClick(editor, key, modifiers); };
    };
    const auto middleClick = [](QWidget* editor) {
        return [=] {
            auto* surface = editor->findChild<QWidget*>("qt_scrollarea_viewport");
            QTest::mouseClick(surface ? surface : editor, Qt::MiddleButton, {}, QPoint(4, 4));
        };
    };
    const auto menuPaste = [](QWidget* editor) {
        return [=] {
            auto* surface = editor->findChild<QWidget*>("qt_scrollarea_viewport");
            QContextMenuEvent opened(QContextMenuEvent::Mouse, {4, 4}, editor->mapToGlobal(QPoint(4, 4)));
            QCoreApplication::sendEvent(surface ? surface : editor, &opened);
            QMenu* menu = editor->findChild<QMenu*>();
            ASSERT_TRUE(menu);
            for (QAction* item : menu->actions()) {
                if (item->text().startsWith("&Paste"))
                    item->trigger();
            }
            menu->close();
        };
    };
    struct Case {
        const char* name;
        bool isParagraphs;
        std::function<std::function<void()>(QWidget*)> gesture;
        QString pasted;
    };
    const Case cases[] = {
        {"Ctrl+V in a line", false, [&](QWidget* e) { return press(e, Qt::Key_V, Qt::ControlModifier); }, "copied"},
        {"Shift+Insert in a line", false, [&](QWidget* e) { return press(e, Qt::Key_Insert, Qt::ShiftModifier); },
         "copied"},
        {"middle click in a line", false, middleClick, "selected"},
        {"menu in a line", false, menuPaste, "copied"},
        {"Ctrl+V in paragraphs", true, [&](QWidget* e) { return press(e, Qt::Key_V, Qt::ControlModifier); }, "copied"},
        {"middle click in paragraphs", true, middleClick, "selected"},
        {"menu in paragraphs", true, menuPaste, "copied"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto* clipboard = new HeldClipboard;
        clipboard->content = {{Clipboard::textFormat, "copied"}};
        clipboard->selection = "selected";
        const std::unique_ptr<Clipboard> previous =
            std::exchange(Desktop::shared().clipboard, std::unique_ptr<Clipboard>(clipboard));
        QGuiApplication::clipboard()->setText("Qt's own");

        Published<QString> text;
        const Binding<QString> binding{[&] { return text.get(); }, [&](const QString& typed) { text.set(typed); }};
        show(test.isParagraphs ? View(TextEditor("Describe it", binding).observing(text))
                               : View(TextField("Name it", binding).observing(text)),
             {300, 120});
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QWidget* editor = window->focusWidget();
        ASSERT_TRUE(editor);

        test.gesture(editor)();
        QCoreApplication::processEvents();
        EXPECT_EQ(text.get(), "");
        clipboard->answer.resolve(true);
        EXPECT_TRUE(eventually([&] { return text.get() == test.pasted; })) << text.get().toStdString();

        window.reset();
        Desktop::shared().clipboard = std::move(const_cast<std::unique_ptr<Clipboard>&>(previous));
    }
}

TEST_F(KitTest, ADropFromAnotherProgramWaitsForTheClipboardAndIsTakenAsACopy)
{
    for (const bool isParagraphs : {false, true}) {
        SCOPED_TRACE(isParagraphs ? "paragraphs" : "line");
        auto* clipboard = new HeldClipboard;
        clipboard->dropped = "dropped";
        const std::unique_ptr<Clipboard> previous =
            std::exchange(Desktop::shared().clipboard, std::unique_ptr<Clipboard>(clipboard));

        Published<QString> text;
        const Binding<QString> binding{[&] { return text.get(); }, [&](const QString& typed) { text.set(typed); }};
        show(isParagraphs ? View(TextEditor("Describe it", binding).observing(text))
                          : View(TextField("Name it", binding).observing(text)),
             {300, 120});
        QWidget* editor = window->findChild<QLineEdit*>();
        if (!editor)
            editor = window->findChild<QPlainTextEdit*>()->viewport();
        ASSERT_TRUE(editor);

        const ForeignDrag data;
        const QPoint point(4, 4);
        QDragEnterEvent entered(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        entered.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(editor, &entered);
        EXPECT_TRUE(entered.isAccepted());
        EXPECT_EQ(entered.dropAction(), Qt::CopyAction);
        QDropEvent dropped(point, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        dropped.setDropAction(Qt::MoveAction);
        QCoreApplication::sendEvent(editor, &dropped);
        EXPECT_TRUE(dropped.isAccepted());
        EXPECT_EQ(dropped.dropAction(), Qt::CopyAction);

        QCoreApplication::processEvents();
        EXPECT_EQ(text.get(), "");
        clipboard->answer.resolve(true);
        EXPECT_TRUE(eventually([&] { return text.get() == "dropped"; })) << text.get().toStdString();
        EXPECT_FALSE(data.isAsked);

        window.reset();
        Desktop::shared().clipboard = std::move(const_cast<std::unique_ptr<Clipboard>&>(previous));
    }
}

TEST_F(KitTest, ALazyListBuildsWhatItShowsAndKeepsTheSelectionInView)
{
    Published<int> selection;
    std::vector<Element*> rows;
    const LazyList list{
        .revision = [] { return 1; },
        .count = [] { return 500; },
        .row = [&](int) { return View(rows.emplace_back(block(50, 40).element())); },
        .selection = [&] { return selection.get(); },
    };
    show(list.view().observing(selection), {100, 200});
    EXPECT_LT(rows.size(), 30U);

    for (const size_t index : {499, 0}) {
        selection.set(static_cast<int>(index));
        EXPECT_TRUE(
            eventually([&] { return index < rows.size() && rows[index]->visibleRegion() == rows[index]->rect(); }));
    }
    window.reset();
}

} // namespace
} // namespace orv
