#include "Core/Panels/Composition.h"

namespace orv {

QString Composition::apply(const QInputMethodEvent& event)
{
    m_text = event.preeditString();
    const auto length = static_cast<int>(m_text.size());
    // As in a text field: unless the input method says otherwise, the caret follows the composition.
    m_caret = length;
    m_showsCaret = true;
    m_formats.clear();
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_caret = std::clamp(attribute.start, 0, length);
            m_showsCaret = attribute.length != 0;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            const int start = std::clamp(attribute.start, 0, length);
            const int end = std::clamp(attribute.start + attribute.length, start, length);
            if (format.isValid() && end > start)
                m_formats.append({start, end - start, format});
        }
    }
    // Nothing of the filter is offered as surrounding text, so a replacement could only reach text that this does not
    // hold: it is left alone.
    return event.commitString();
}

QList<QTextLayout::FormatRange> Composition::formats(int offset) const
{
    if (!isActive())
        return {};
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    QList<QTextLayout::FormatRange> all{{offset, static_cast<int>(m_text.size()), underline}};
    for (QTextLayout::FormatRange range : m_formats) {
        range.start += offset;
        all.append(range);
    }
    return all;
}

} // namespace orv
