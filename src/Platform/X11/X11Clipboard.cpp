#include "Platform/X11/X11Clipboard.h"

#include "Platform/ClipboardFormats.h"
#include "Platform/X11/SelectionTransfer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <xcb/xfixes.h>

namespace orv {
namespace {

/// Hands out its bytes as they are, where QMimeData would parse and rewrite some formats.
class RawMimeData : public QMimeData {
public:
    RawMimeData(X11Clipboard& clipboard, Clipboard::Content content)
        : m_clipboard(&clipboard)
        , m_content(std::move(content))
    {
        if (m_content.contains(Clipboard::textFormat))
            m_content.insert(ClipboardFormats::utf8Text, m_content.value(Clipboard::textFormat));
    }

    QStringList formats() const override { return m_content.keys(); }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (m_clipboard)
            Q_EMIT m_clipboard->fetched(m_clipboard->lastRequestor());
        return m_content.contains(format) ? QVariant(m_content.value(format)) : QVariant();
    }

private:
    QPointer<X11Clipboard> m_clipboard;
    Clipboard::Content m_content;
};

} // namespace

X11Clipboard::X11Clipboard()
{
    qGuiApp->installNativeEventFilter(this);
}

Task<Result<QByteArrayList>> X11Clipboard::targetsOf(xcb_atom_t selection)
{
    const auto list = co_await x11::SelectionTransfer::fetch(selection, m_connection.atom("TARGETS"));
    if (!list)
        co_return list.error();
    QByteArrayList targets;
    for (const xcb_atom_t target : *list ? (*list)->numbers() : QList<quint32>())
        targets.append(m_connection.nameOf(target));
    co_return targets;
}

Task<Result<std::optional<QByteArray>>> X11Clipboard::readFrom(xcb_atom_t selection, QString format)
{
    // Some owners answer any target with whatever they hold, so only those that they list are asked for.
    const Result<QByteArrayList> targets = co_await targetsOf(selection);
    if (!targets)
        co_return targets.error();
    co_return co_await readFrom(selection, *targets, std::move(format));
}

Task<Result<std::optional<QByteArray>>> X11Clipboard::readFrom(xcb_atom_t selection, QByteArrayList targets,
                                                               QString format, xcb_window_t requestor)
{
    const std::optional<QByteArray> target = ClipboardFormats::targetFor(format, targets);
    if (!target)
        co_return std::optional<QByteArray>();
    const auto answer = co_await x11::SelectionTransfer::fetch(selection, m_connection.atom(*target), requestor);
    if (!answer)
        co_return answer.error();
    if (!*answer)
        co_return std::optional<QByteArray>();
    const x11::Connection::Property& received = **answer;
    co_return std::optional(received.type == XCB_ATOM_STRING && format == textFormat
                                ? QString::fromLatin1(received.bytes).toUtf8()
                                : received.bytes);
}

Task<Result<QStringList>> X11Clipboard::formats()
{
    const Result<QByteArrayList> targets = co_await targetsOf(m_clipboard);
    if (!targets)
        co_return targets.error();
    co_return ClipboardFormats::formatsOf(*targets);
}

Task<Result<std::optional<QByteArray>>> X11Clipboard::read(QString format)
{
    return readFrom(m_clipboard, std::move(format));
}

void X11Clipboard::write(const Content& content)
{
    QGuiApplication::clipboard()->setMimeData(content.isEmpty() ? nullptr : new RawMimeData(*this, content));
    m_countedUntil = xcb_no_operation(m_connection).sequence;
    xcb_flush(m_connection);
    ++m_changeCount;
    Q_EMIT changed();
}

Task<std::optional<QString>> X11Clipboard::selectionOfFocusedWindow()
{
    const xcb_window_t focused = m_connection.focusedClient();
    if (focused == XCB_NONE || !m_connection.haveSameClient(focused, m_connection.ownerOf(XCB_ATOM_PRIMARY)))
        co_return std::nullopt;
    co_return co_await readSelection();
}

Task<std::optional<QString>> X11Clipboard::readSelection()
{
    const Result<std::optional<QByteArray>> text = co_await readFrom(XCB_ATOM_PRIMARY, textFormat);
    co_return text&&* text ? std::optional(QString::fromUtf8(**text)) : std::nullopt;
}

Task<std::optional<QString>> X11Clipboard::readDrop(WId window, QStringList formats)
{
    // Asked for at once, without the list of targets first, because Qt reports the drop taken as soon as its event has
    // been handled, and some sources give up the selection then. The types that a source offers are on its window;
    // one of up to three may name them only in the message that began the drag, from which Qt has `formats`. And the
    // answer goes to the window that was dropped on, by which a source that is asked without the drop's time (which
    // Qt keeps to itself) knows which drop is meant.
    const xcb_atom_t selection = m_connection.atom("XdndSelection");
    const xcb_window_t source = m_connection.ownerOf(selection);
    if (source == XCB_NONE)
        co_return std::nullopt;
    QByteArrayList targets;
    for (const xcb_atom_t type : m_connection.property(source, m_connection.atom("XdndTypeList")).numbers())
        targets.append(m_connection.nameOf(type));
    for (const QString& format : formats)
        targets.append(format == textFormat ? QByteArrayList{"UTF8_STRING", textFormat}
                                            : QByteArrayList{format.toUtf8()});
    const Result<std::optional<QByteArray>> text =
        co_await readFrom(selection, targets, textFormat, static_cast<xcb_window_t>(window));
    co_return text&&* text ? std::optional(QString::fromUtf8(**text)) : std::nullopt;
}

void X11Clipboard::writeSelection(const QString& text)
{
    QGuiApplication::clipboard()->setMimeData(new RawMimeData(*this, {{textFormat, text.toUtf8()}}),
                                              QClipboard::Selection);
}

bool X11Clipboard::isFetchBy(quint64 requestor, const FocusedWindow& window) const
{
    return !window.isKnown()
        || m_connection.haveSameClient(static_cast<quint32>(requestor), static_cast<quint32>(window.id));
}

bool X11Clipboard::nativeEventFilter(const QByteArray&, void* event, qintptr*)
{
    // Seen before Qt answers it, which is when the data is taken.
    if (const auto* request = x11::eventAs<xcb_selection_request_event_t>(event, XCB_SELECTION_REQUEST)) {
        m_lastRequestor = request->requestor;
        return false;
    }
    const auto* change = x11::eventAs<xcb_xfixes_selection_notify_event_t>(event, m_selectionEvent);
    if (!change || change->window != m_listener)
        return false;

    const quint32 sequence = static_cast<xcb_generic_event_t*>(event)->full_sequence;
    if (m_countedUntil && static_cast<qint32>(sequence - *m_countedUntil) < 0)
        return true;
    m_countedUntil.reset();
    // An owner that quits empties the clipboard, but has copied nothing.
    if (change->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER)
        ++m_changeCount;
    QMetaObject::invokeMethod(this, &Clipboard::changed, Qt::QueuedConnection);
    return true;
}

} // namespace orv
