#include "Core/Panels/PalettePanel.h"

#include "Core/Panels/TypedFilter.h"
#include "Platform/Desktop.h"
#include "UI/Windows/Glass.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

namespace orv {

namespace {

PalettePanel* frontmostWhere(const std::function<bool(const PalettePanel&)>& counts)
{
    for (QWidget* window : QWidgetList{QApplication::activeWindow()} + QApplication::topLevelWidgets()) {
        if (auto* panel = qobject_cast<PalettePanel*>(window); panel && panel->isVisible() && counts(*panel))
            return panel;
    }
    return nullptr;
}

} // namespace

PalettePanel::PalettePanel(const QString& title, const View& content, int cornerRadius)
    : CardWindow(content, cornerRadius, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(title);
    // Dead keys and input methods compose text only for a widget that asks for it. The panel keeps the keyboard, and
    // the typed filter that it shows draws what is being composed.
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocus();
}

PalettePanel* PalettePanel::frontmost()
{
    return frontmostWhere([](const PalettePanel&) { return true; });
}

PalettePanel* PalettePanel::frontmostToolPanel()
{
    return frontmostWhere([](const PalettePanel& panel) { return panel.m_isToolPanel; });
}

void PalettePanel::positionOnActiveScreen()
{
    const QRect room = activeScreen().availableGeometry();
    const int top = room.top() + qRound(room.height() * 0.38) - height() / 2;
    // On a low screen the card's header must stay in reach.
    move(room.left() + (room.width() - width()) / 2, std::max(top, room.top() - margin));
}

void PalettePanel::bringToFront()
{
    show();
    raise();
    // A palette, opened by its hot key, is where a fast typist's next keys are meant to go.
    Desktop::shared().windows->claimKeys(*windowHandle());
    Desktop::shared().windows->takeFocus(*windowHandle());
}

bool PalettePanel::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Sent before the window is mapped.
        Desktop::shared().windows->keepOffTaskbar(*windowHandle());
        qApp->installEventFilter(this);
        break;
    case QEvent::Hide: qApp->removeEventFilter(this); break;
    case QEvent::WindowDeactivate: Q_EMIT lostFocus(); break;
    case QEvent::Close:
        if (!event->spontaneous())
            break;
        event->ignore();
        Q_EMIT closeRequested();
        return true;
    case QEvent::InputMethod: {
        const auto& input = *static_cast<QInputMethodEvent*>(event);
        TypedFilterElement* filter = TypedFilterElement::shownIn(*this);
        if (const QString text = filter ? filter->takeInput(input) : input.commitString(); onKey && !text.isEmpty())
            onKey(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, text));
        return true;
    }
    default: break;
    }
    return CardWindow::event(event);
}

QVariant PalettePanel::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const TypedFilterElement* filter = TypedFilterElement::shownIn(*this);
    // Only a filter takes typed text: elsewhere an input method would swallow letters that are keys of the panel.
    if (!filter)
        return query == Qt::ImEnabled ? QVariant(false) : CardWindow::inputMethodQuery(query);
    const QVariant answer = filter->answer(query);
    if (answer.typeId() == QMetaType::QRectF)
        return answer.toRectF().translated(filter->mapTo(this, QPoint()));
    return answer.isValid() ? answer : CardWindow::inputMethodQuery(query);
}

bool PalettePanel::eventFilter(QObject* watched, QEvent* event)
{
    // Keys arrive in bursts, and the one before may have called for the field that this one is meant for.
    if (event->type() == QEvent::KeyPress && watched == windowHandle())
        QCoreApplication::sendPostedEvents(content().parentWidget());

    // An unhandled key passes here again for each parent; only its first stop counts.
    const QWidget* firstStop = focusWidget() ? focusWidget() : this;
    if (event->type() != QEvent::KeyPress || watched != firstStop || !onKey || !onKey(*static_cast<QKeyEvent*>(event)))
        return false;
    // Keys that are already waiting come before a posted refresh, and are meant for whatever this one has brought up.
    if (isVisible())
        content().refresh();
    return true;
}

void PalettePanel::mousePressEvent(QMouseEvent* event)
{
    if (m_isMovable && event->button() == Qt::LeftButton)
        m_grabPoint = event->globalPosition().toPoint() - pos();
}

void PalettePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_grabPoint || !(event->buttons() & Qt::LeftButton))
        return;
    move(event->globalPosition().toPoint() - *m_grabPoint);
    Q_EMIT movedByUser();
}

void PalettePanel::mouseReleaseEvent(QMouseEvent*)
{
    m_grabPoint.reset();
}

} // namespace orv
