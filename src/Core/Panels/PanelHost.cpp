#include "Core/Panels/PanelHost.h"

#include "Core/Framework/AppRequests.h"
#include "Core/Framework/LauncherReturn.h"
#include "Core/Storage/UserDefaults.h"
#include "Platform/Desktop.h"

#include <QApplication>
#include <QScreen>

namespace orv {
namespace {

/// The window that the user was in. It is shared, so that it carries over when one panel opens another.
FocusedWindow userWindow;

void rememberUserWindow()
{
    const FocusedWindow focused = Desktop::shared().windows->focusedWindow();
    const bool isPanel = focused.belongsToOrv && qobject_cast<PalettePanel*>(QWidget::find(focused.id));
    if (!isPanel)
        userWindow = focused;
}

std::optional<QPoint> savedOrigin(const QString& key)
{
    bool hasX = false;
    bool hasY = false;
    const QPointF origin(userDefaults().value(key + ".originX").toDouble(&hasX),
                         userDefaults().value(key + ".originY").toDouble(&hasY));
    return hasX && hasY && origin.manhattanLength() < unbounded ? std::optional(origin.toPoint()) : std::nullopt;
}

bool liesOnAScreen(const QRect& card)
{
    return std::ranges::any_of(QGuiApplication::screens(),
                               [&](const QScreen* screen) { return screen->availableGeometry().intersects(card); });
}

} // namespace

PanelHost::PanelHost(Options options)
    : m_options(std::move(options))
{
    m_focusCheck.setSingleShot(true);
    connect(&m_focusCheck, &QTimer::timeout, this, &PanelHost::judgeFocusLoss);
}

PanelHost::~PanelHost()
{
    if (m_panel)
        m_panel->disconnect(this);
}

PalettePanel& PanelHost::panel()
{
    if (m_panel)
        return *m_panel;

    m_panel = std::make_unique<PalettePanel>(m_options.title, m_options.content(), m_options.cornerRadius);
    m_panel->onKey = m_options.onKey;
    m_panel->setMovable(m_options.isMovable || !m_options.originKey.isEmpty());
    m_panel->setToolPanel(m_options.isToolPanel);
    connect(m_panel.get(), &PalettePanel::lostFocus, this, [this] { m_focusCheck.start(0); });
    connect(m_panel.get(), &PalettePanel::closeRequested, this,
            [this] { m_options.dismiss ? m_options.dismiss() : hide(); });
    connect(m_panel.get(), &PalettePanel::movedByUser, this, &PanelHost::rememberOrigin);
    connect(m_panel.get(), &PalettePanel::contentMayHaveResized, this, &PanelHost::fitCard);
    return *m_panel;
}

void PanelHost::show()
{
    m_focusCheck.stop(); // The focus that it lost when it last closed must not close it again.
    m_sinceShown.start();
    if (!panel().isVisible() || !m_panel->isActiveWindow())
        rememberUserWindow();
    if (!std::exchange(m_isOpen, true)) {
        m_returnsToLauncher = LauncherReturn::consume();
        m_panel->setFocus();
        m_panel->content().refresh();
        fitCard();
        place();
    }
    m_panel->bringToFront();
}

void PanelHost::hide()
{
    close(Focus::HandBack);
}

void PanelHost::goBack()
{
    const bool returns = m_isOpen && m_returnsToLauncher;
    hide();
    if (returns)
        Q_EMIT AppRequests::shared().launcherWanted();
}

void PanelHost::toggle(const std::function<void()>& prepare)
{
    if (m_isOpen) {
        hide();
        return;
    }
    if (prepare)
        prepare();
    show();
}

PanelHost::Hold PanelHost::stayUp()
{
    ++m_holds;
    return {this, [host = QPointer(this)](void*) {
                if (host && --host->m_holds == 0 && host->m_isOpen)
                    host->m_panel->bringToFront();
            }};
}

PanelHost::Hold PanelHost::stepAside()
{
    Hold hold = stayUp();
    leaveScreen(Focus::HandBack);
    return hold;
}

void PanelHost::setCardSize(QSize size, Qt::Edge fixedEdge)
{
    m_options.cardSize = size;
    if (!m_panel)
        return;
    const int bottom = m_panel->y() + m_panel->height();
    m_glidingHeight.jumpTo(size.height());
    fitCard();
    if (fixedEdge == Qt::BottomEdge)
        m_panel->move(m_panel->x(), bottom - m_panel->height());
}

void PanelHost::animateCardSize(QSize size)
{
    if (size == m_options.cardSize)
        return;
    if (!m_panel || !m_panel->isVisible()) {
        setCardSize(size);
        return;
    }
    m_glidingHeight.jumpTo(m_panel->cardRect().height());
    m_options.cardSize = size;
    m_glidingHeight.animateTo(size.height(), Motion::easeOut(200ms));
    fitCard();
}

void PanelHost::close(Focus focus)
{
    if (!std::exchange(m_isOpen, false))
        return;
    leaveScreen(focus);
    if (m_options.onClose)
        m_options.onClose();
}

void PanelHost::leaveScreen(Focus focus)
{
    if (!m_panel || !m_panel->isVisible())
        return;
    if (QWidget* popup = QApplication::activePopupWidget(); popup && popup->parentWidget() == m_panel.get())
        popup->close();
    // Before hiding, or the window manager picks a window of its own choice.
    WindowSystem& windows = *Desktop::shared().windows;
    if (focus == Focus::HandBack && (m_panel->isActiveWindow() || windows.focusedWindow().id == m_panel->winId()))
        windows.restoreFocus(userWindow);
    m_panel->hide();
}

void PanelHost::place()
{
    const std::optional<QPoint> origin =
        m_options.originKey.isEmpty() ? std::nullopt : savedOrigin(m_options.originKey);
    if (m_options.place)
        m_options.place(*m_panel);
    else if (origin && liesOnAScreen(m_panel->cardRect().translated(*origin)))
        m_panel->move(*origin);
    else
        m_panel->positionOnActiveScreen();
}

void PanelHost::rememberOrigin()
{
    if (m_options.originKey.isEmpty())
        return;
    userDefaults().setValue(m_options.originKey + ".originX", m_panel->x());
    userDefaults().setValue(m_options.originKey + ".originY", m_panel->y());
}

void PanelHost::fitCard()
{
    QSize size = m_options.cardSize;
    if (size.height() <= 0)
        size.setHeight(m_panel->content().measure(size.width()).height());
    if (m_glidingHeight.value() == m_glidingHeight.target()) {
        m_panel->setCardSize(size);
        return;
    }
    // Resizing the window at every frame would flicker, so the card moves inside one that holds all its sizes.
    constexpr int margin = PalettePanel::margin;
    m_panel->setFixedSize(m_panel->size().expandedTo(size + QSize(2 * margin, 2 * margin)));
    m_panel->setCardRect({margin, margin, size.width(), qRound(m_glidingHeight.value())});
}

void PanelHost::judgeFocusLoss()
{
    const bool sawDrag = std::exchange(m_sawDrag, false);
    if (!m_isOpen || m_holds > 0 || m_options.onFocusLoss == OnFocusLoss::Stay || m_panel->isActiveWindow())
        return;
    if (m_options.staysWithoutFocus && m_options.staysWithoutFocus())
        return;

    const bool waitsForDrag = m_options.onFocusLoss == OnFocusLoss::CloseUnlessDraggedOnto
        && Desktop::shared().windows->isPointerButtonDown();
    // When one of its menus has just closed, the keyboard is back before Qt has heard of it. And a panel that has just
    // shown may not have the keyboard yet: Qt counts a window that hid as having lost it only a tenth of a second
    // later, and on a busy machine sway gave the keyboard to a palette shown again within that time only after it.
    constexpr auto timeToTakeFocus = 500ms;
    const bool keepsFocus = QApplication::activePopupWidget()
        || Desktop::shared().windows->focusedWindow().id == m_panel->winId()
        || !m_sinceShown.hasExpired(timeToTakeFocus.count());
    if (waitsForDrag || keepsFocus) {
        m_sawDrag = waitsForDrag;
        m_focusCheck.start(50ms);
    } else if (sawDrag && m_panel->cardGeometry().contains(QCursor::pos())) {
        m_panel->bringToFront();
    } else if (m_options.dismiss) {
        m_options.dismiss();
    } else {
        close(Focus::Leave);
    }
}

} // namespace orv
