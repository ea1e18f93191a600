#pragma once

#include <QInputMethodEvent>
#include <QTextLayout>

namespace orv {

/// What an input method is composing for a typed filter before it commits it: the text, where its caret stands, and
/// how its parts are drawn.
class Composition {
public:
    /// Takes an input method's event, which states the whole composition anew, and returns the text that it committed.
    QString apply(const QInputMethodEvent& event);
    void clear() { *this = {}; }

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] bool isActive() const { return !m_text.isEmpty(); }
    /// Where the caret stands in the text, whether or not it is drawn.
    [[nodiscard]] int caret() const { return m_caret; }
    [[nodiscard]] bool showsCaret() const { return isActive() && m_showsCaret; }

    /// For the composition shown at `offset` of a line: all of it underlined, and the input method's own formats over
    /// that.
    [[nodiscard]] QList<QTextLayout::FormatRange> formats(int offset) const;

private:
    QString m_text;
    int m_caret = 0;
    bool m_showsCaret = true;
    QList<QTextLayout::FormatRange> m_formats;
};

} // namespace orv
