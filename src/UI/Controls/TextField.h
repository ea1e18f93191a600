#pragma once

#include "UI/Views/Stacks.h"

class QDragMoveEvent;
class QDropEvent;

namespace orv {

class Clipboard;

/// What the single-line and the multi-line field share: the frame, the placeholder and the link to the model.
class FieldElement : public Element {
public:
    /// Takes the frame and padding away, for a field that is part of something else.
    void makePlain();
    /// Puts `text` at the cursor, as pasting it would.
    virtual void insert(const QString& text) = 0;

    /// Called for Return, which then adds no line break.
    Action onSubmit;

protected:
    FieldElement(QWidget* editor, Binding<QString> text, const Value<QString>& placeholder);

    /// The subclass calls this when the user has changed the text.
    void edited();

    [[nodiscard]] virtual QString editorText() const = 0;
    virtual void setEditorText(const QString& text) = 0;
    virtual void setPlaceholder(const QString& text) = 0;
    /// The program, not the user, has given it the keyboard.
    virtual void prepareForTyping() {}
    /// `point` is where the editor, or the viewport of one that scrolls, was clicked.
    virtual void placeCursorAt(QPoint point) = 0;
    [[nodiscard]] virtual bool hasSelection() const = 0;
    [[nodiscard]] virtual bool canUndo() const = 0;
    [[nodiscard]] virtual bool canRedo() const = 0;

    [[nodiscard]] int leastContentWidth() const override { return 24; }
    void layoutContent(const QRect& rect) override;

private:
    [[nodiscard]] Look currentLook() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dressEditor();
    /// Pastes through Orv's clipboard, which gives up on an owner that does not answer; Qt's own paste would wait for
    /// it with the whole program. Says whether it took the paste over.
    bool paste(bool fromSelection);
    /// Takes over another program's drop, whose data Qt would wait for in the same way.
    bool takeDrop(QObject* surface, QDropEvent* drop);
    /// Lets the editor welcome another program's drag as it would, but as a copy.
    bool offerCopy(QObject* surface, QDragMoveEvent* drag);
    /// Nothing while the field takes no paste.
    [[nodiscard]] Clipboard* clipboardToPasteFrom() const;
    void showEditMenu(QPoint globalPosition);

    QWidget* m_editor;
    Binding<QString> m_text;
    QString m_agreedText; ///< What the model held when it was last asked or told.
    bool m_isPlain = false;
    bool m_isFollowingModel = false;
    bool m_isOfferingCopy = false;
};

template <typename Self>
struct FieldOf : ViewOf<Self, FieldElement> {
    using ViewOf<Self, FieldElement>::ViewOf;

    Self plain() const
    {
        return this->with([](FieldElement& field) { field.makePlain(); });
    }
    Self onSubmit(Action action) const
    {
        return this->with([&](FieldElement& field) { field.onSubmit = std::move(action); });
    }
};

/// One line of editable text. It fills its width, and goes by its placeholder unless it is `named`.
struct TextField : FieldOf<TextField> {
    TextField(const Value<QString>& placeholder, const Binding<QString>& text);
};

/// Editable text that wraps. It fills the room that it is given, or with `growsTo` is as tall as its text, up to that
/// many lines.
struct TextEditor : FieldOf<TextEditor> {
    TextEditor(const Value<QString>& placeholder, const Binding<QString>& text, std::optional<int> growsTo = {});

    /// Tab is typed, where it would move the keyboard on.
    TextEditor typesTabs() const;
};

/// A magnifying glass, a plain field and a button that clears it.
Row SearchField(const TextField& field, const Binding<QString>& text);

} // namespace orv
