#include "UI/Controls/TextField.h"

#include "Platform/Desktop.h"
#include "UI/Controls/Button.h"
#include "UI/Views/Images.h"

#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>

namespace orv {
namespace {

Task<> insertWhenRead(QPointer<FieldElement> field, Task<std::optional<QString>> reading)
{
    const std::optional<QString> text = co_await reading;
    if (field && text && field->isEnabled())
        field->insert(*text);
}

class LineElement : public FieldElement {
public:
    LineElement(QLineEdit* editor, const Binding<QString>& text, const Value<QString>& placeholder)
        : FieldElement(editor, text, placeholder)
        , m_line(editor)
    {
        editor->setFrame(false);
        editor->setMaxLength(std::numeric_limits<int>::max());
        editor->setTextMargins(-2, 0, -1, 0); // Qt's own inner margin would put the text out of line with labels.
        connect(editor, &QLineEdit::textEdited, this, [this] { edited(); });
    }

    void insert(const QString& text) override { m_line->insert(text); }

private:
    [[nodiscard]] QString editorText() const override { return m_line->text(); }
    void placeCursorAt(QPoint point) override { m_line->setCursorPosition(m_line->cursorPositionAt(point)); }
    [[nodiscard]] bool hasSelection() const override { return m_line->hasSelectedText(); }
    [[nodiscard]] bool canUndo() const override { return m_line->isUndoAvailable(); }
    [[nodiscard]] bool canRedo() const override { return m_line->isRedoAvailable(); }
    void setPlaceholder(const QString& text) override { m_line->setPlaceholderText(text); }

    void setEditorText(const QString& text) override
    {
        m_line->setText(text);
        // A disabled field is only waiting to be typed in again.
        if (!m_line->hasFocus() && m_line->isEnabled())
            m_line->setCursorPosition(0);
        m_line->setModified(false);
    }

    void prepareForTyping() override
    {
        if (!m_line->isModified() && !m_line->hasSelectedText())
            m_line->end(false);
    }

    [[nodiscard]] QSize contentSize(int maxWidth) const override
    {
        return {std::min(160, maxWidth), QFontMetrics(textFont()).height() + 2};
    }

    QLineEdit* m_line;
};

/// Takes only plain text from a paste or a drop. Qt's own reading of a clipboard that offers no format at all would
/// crash, and one that offers rich text would bring its formatting into a field that keeps none.
class PlainTextEdit : public QPlainTextEdit {
protected:
    [[nodiscard]] bool canInsertFromMimeData(const QMimeData* source) const override
    {
        return source && source->hasText();
    }

    void insertFromMimeData(const QMimeData* source) override
    {
        if (canInsertFromMimeData(source))
            insertPlainText(source->text());
    }
};

class ParagraphsElement : public FieldElement {
public:
    ParagraphsElement(QPlainTextEdit* editor, const Binding<QString>& text, const Value<QString>& placeholder,
                      std::optional<int> growsTo)
        : FieldElement(editor, text, placeholder)
        , m_paragraphs(editor)
        , m_growsTo(growsTo)
    {
        editor->setFrameShape(QFrame::NoFrame);
        editor->setTabChangesFocus(true);
        editor->document()->setDocumentMargin(0);
        editor->viewport()->setAutoFillBackground(false);
        editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        editor->viewport()->installEventFilter(this); // It takes the mouse.
        if (growsTo)
            editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(editor, &QPlainTextEdit::textChanged, this, [this] {
            edited();
            if (m_growsTo)
                invalidateLayout();
        });
    }

    void insert(const QString& text) override { m_paragraphs->insertPlainText(text); }

private:
    [[nodiscard]] QString editorText() const override
    {
        // toPlainText() would turn no-break spaces into ordinary ones.
        return m_paragraphs->document()
            ->toRawText()
            .replace(QChar::ParagraphSeparator, '\n')
            .replace(QChar::LineSeparator, '\n');
    }

    void setEditorText(const QString& text) override
    {
        m_paragraphs->setPlainText(text);
        m_paragraphs->moveCursor(m_paragraphs->hasFocus() || m_growsTo ? QTextCursor::End : QTextCursor::Start);
    }

    void setPlaceholder(const QString& text) override { m_paragraphs->setPlaceholderText(text); }
    void placeCursorAt(QPoint point) override { m_paragraphs->setTextCursor(m_paragraphs->cursorForPosition(point)); }
    [[nodiscard]] bool hasSelection() const override { return m_paragraphs->textCursor().hasSelection(); }
    [[nodiscard]] bool canUndo() const override { return m_paragraphs->document()->isUndoAvailable(); }
    [[nodiscard]] bool canRedo() const override { return m_paragraphs->document()->isRedoAvailable(); }

    [[nodiscard]] QSize contentSize(int maxWidth) const override
    {
        const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(textFont()).height()));
        return {std::min(160, maxWidth), lineHeight * (m_growsTo ? linesAt(maxWidth) : 4) + 2};
    }

    [[nodiscard]] int linesAt(int width) const
    {
        QTextLayout layout(editorText().left(4000).replace('\n', QChar::LineSeparator), textFont());
        QTextOption option;
        option.setWrapMode(m_paragraphs->wordWrapMode());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line; layout.lineCount() < *m_growsTo && (line = layout.createLine()).isValid();)
            line.setLineWidth(width);
        layout.endLayout();
        return std::max(layout.lineCount(), 1);
    }

    void layoutContent(const QRect& rect) override { FieldElement::layoutContent(rect.adjusted(0, 1, 0, 1)); }

    QPlainTextEdit* m_paragraphs;
    std::optional<int> m_growsTo;
};

} // namespace

FieldElement::FieldElement(QWidget* editor, Binding<QString> text, const Value<QString>& placeholder)
    : m_editor(editor)
    , m_text(std::move(text))
{
    editor->setParent(this);
    editor->installEventFilter(this);
    setFocusProxy(editor);
    setCursor(Qt::IBeamCursor);
    View(this).fillWidth().padding(8, 4).radius(7).background(Theme::black(0.25)).border(Theme::white(0.12));

    onRefresh([this, placeholder] {
        dressEditor();
        setPlaceholder(placeholder());
        if (const QString name = accessibleName().isEmpty() ? placeholder() : accessibleName();
            name != m_editor->accessibleName())
            m_editor->setAccessibleName(name);
        if (const QString wanted = m_text.get(); std::exchange(m_agreedText, wanted) != wanted) {
            const QScopedValueRollback following(m_isFollowingModel, true);
            setEditorText(wanted);
        }
    });
}

void FieldElement::makePlain()
{
    m_isPlain = true;
    View(this).padding(0).background(Theme::clear).border(Theme::clear);
}

void FieldElement::edited()
{
    if (m_isFollowingModel || editorText() == m_agreedText)
        return;
    m_agreedText = editorText();
    m_text.set(editorText());
    scheduleRefresh();
}

void FieldElement::layoutContent(const QRect& rect)
{
    m_editor->setGeometry(rect);
}

Element::Look FieldElement::currentLook() const
{
    Look now = look();
    if (m_editor->hasFocus() && !m_isPlain) {
        now.border = Theme::faded(Theme::accent, 0.9);
        now.borderWidth = 1.5;
    }
    return now;
}

bool FieldElement::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Drop)
        return takeDrop(watched, static_cast<QDropEvent*>(event));
    if ((event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) && !m_isOfferingCopy)
        return offerCopy(watched, static_cast<QDragMoveEvent*>(event));
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (mouse && mouse->button() == Qt::MiddleButton) {
        // The press places the cursor, and the release pastes the selection there, as on any X desktop.
        if (event->type() == QEvent::MouseButtonPress) {
            m_editor->setFocus(Qt::MouseFocusReason);
            placeCursorAt(mouse->position().toPoint());
        }
        return event->type() != QEvent::MouseButtonRelease || paste(true);
    }
    if (event->type() == QEvent::ContextMenu) {
        showEditMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return paste(false);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::OtherFocusReason)
            prepareForTyping();
        reportFocus(event->type() == QEvent::FocusIn);
    } else if (event->type() == QEvent::KeyPress && onSubmit) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            scheduleRefresh();
            onSubmit();
            return true;
        }
    }
    return false;
}

void FieldElement::mousePressEvent(QMouseEvent*)
{
    m_editor->setFocus(Qt::MouseFocusReason);
}

Clipboard* FieldElement::clipboardToPasteFrom() const
{
    const bool isEditable = m_editor->isEnabled() && !m_editor->property("readOnly").toBool();
    return isEditable ? Desktop::shared().clipboard.get() : nullptr;
}

bool FieldElement::paste(bool fromSelection)
{
    Clipboard* clipboard = clipboardToPasteFrom();
    if (!clipboard)
        return false;
    insertWhenRead(this, fromSelection ? clipboard->readSelection() : clipboard->readText());
    return true;
}

bool FieldElement::offerCopy(QObject* surface, QDragMoveEvent* drag)
{
    // The editor welcomes a drag as its source proposes, which is a move; a reading that gives up inserts nothing, and
    // the source would have deleted what it moved.
    if (drag->source())
        return false;
    const QScopedValueRollback offering(m_isOfferingCopy, true);
    QCoreApplication::sendEvent(surface, drag);
    if (drag->isAccepted())
        drag->setDropAction(Qt::CopyAction);
    return true;
}

bool FieldElement::takeDrop(QObject* surface, QDropEvent* drop)
{
    // A drag out of Orv itself holds its data here, and Qt hands it over at once.
    Clipboard* clipboard = clipboardToPasteFrom();
    if (!clipboard || drop->source() || !drop->mimeData()->hasText())
        return false;
    placeCursorAt(drop->position().toPoint());
    Task<std::optional<QString>> reading =
        clipboard->readDrop(m_editor->window()->winId(), drop->mimeData()->formats());
    // A move would let the source delete what a reading that gives up never inserts.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // Ends the caret that the editor shows where the text would land.
    QDragLeaveEvent left;
    QCoreApplication::sendEvent(surface, &left);
    m_editor->setFocus(Qt::MouseFocusReason);
    insertWhenRead(this, std::move(reading));
    return true;
}

void FieldElement::showEditMenu(QPoint globalPosition)
{
    // Qt's own menu would ask the clipboard, and wait for its owner, whether Paste can be offered.
    const bool isEditable = !m_editor->property("readOnly").toBool();
    struct Entry {
        QString label;
        QKeySequence::StandardKey key;
        bool isOffered;
        std::function<void()> action;
    };
    const auto call = [this](const char* slot) { return [this, slot] { QMetaObject::invokeMethod(m_editor, slot); }; };
    const Entry entries[] = {
        {"&Undo", QKeySequence::Undo, isEditable && canUndo(), call("undo")},
        {"&Redo", QKeySequence::Redo, isEditable && canRedo(), call("redo")},
        {{}, {}, false, {}},
        {"Cu&t", QKeySequence::Cut, isEditable && hasSelection(), call("cut")},
        {"&Copy", QKeySequence::Copy, hasSelection(), call("copy")},
        {"&Paste", QKeySequence::Paste, isEditable,
         [this] {
             if (!paste(false))
                 QMetaObject::invokeMethod(m_editor, "paste");
         }},
        {"Delete", QKeySequence::UnknownKey, isEditable && hasSelection(), [this] { insert({}); }},
        {{}, {}, false, {}},
        {"Select All", QKeySequence::SelectAll, !editorText().isEmpty(), call("selectAll")},
    };
    auto* menu = new QMenu(m_editor);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Entry& entry : entries) {
        if (entry.label.isEmpty()) {
            menu->addSeparator();
            continue;
        }
        const QString keys = QKeySequence(entry.key).toString(QKeySequence::NativeText);
        QAction* item = menu->addAction(keys.isEmpty() ? entry.label : entry.label + '\t' + keys);
        item->setEnabled(entry.isOffered);
        connect(item, &QAction::triggered, this, entry.action);
    }
    menu->popup(globalPosition);
}

void FieldElement::dressEditor()
{
    if (m_editor->font() != textFont())
        m_editor->setFont(textFont());
    QPalette colors = m_editor->palette();
    colors.setColor(QPalette::Base, Theme::clear);
    colors.setColor(QPalette::Window, Theme::clear);
    colors.setColor(QPalette::Text, foreground());
    colors.setColor(QPalette::Disabled, QPalette::Text, Theme::tertiary);
    colors.setColor(QPalette::PlaceholderText, Theme::tertiary);
    colors.setColor(QPalette::Highlight, Theme::accent);
    colors.setColor(QPalette::HighlightedText, Theme::white());
    m_editor->setPalette(colors);
}

TextField::TextField(const Value<QString>& placeholder, const Binding<QString>& text)
    : FieldOf(new LineElement(new QLineEdit, text, placeholder))
{
}

TextEditor::TextEditor(const Value<QString>& placeholder, const Binding<QString>& text, std::optional<int> growsTo)
    : FieldOf(new ParagraphsElement(new PlainTextEdit, text, placeholder, growsTo))
{
    if (!growsTo)
        fillHeight().padding(10, 8).radius(10);
}

TextEditor TextEditor::typesTabs() const
{
    return with([](FieldElement& field) { field.findChild<QPlainTextEdit*>()->setTabChangesFocus(false); });
}

Row SearchField(const TextField& field, const Binding<QString>& text)
{
    return Row{
        Symbol("magnifyingglass").secondary(),
        field.plain(),
        SymbolButton("xmark.circle.fill", "Clear", [text] { text.set({}); }).tertiary().padding(0).visible([text] {
            return !text.get().isEmpty();
        }),
    }
        .spacing(6)
        .padding(8, 6)
        .background(Theme::white(0.07))
        .border(Theme::white(0.12))
        .radius(8);
}

} // namespace orv
