#include "App/Menu/MenuWindow.h"

#include "App/Onboarding/OnboardingWindowController.h"
#include "App/Settings/GeneralSettingsWindowController.h"
#include "App/Usage/UsageWindowController.h"
#include "Core/Framework/HotkeyCenter.h"
#include "Core/Panels/PanelViews.h"
#include "UI/Kit.h"

#include <QApplication>
#include <QScreen>

namespace orv {

MenuWindow::MenuWindow()
    : m_host({
        .title = "Orv Menu",
        .cardSize = {320, 0},
        .cornerRadius = 12,
        .isToolPanel = false,
        .content = [this] { return MenuContent(); },
        .onKey =
            [this](const QKeyEvent& event) {
                if (event.key() == Qt::Key_Escape)
                    m_host.hide();
                return event.key() == Qt::Key_Escape;
            },
        .onClose = [this] { m_sinceClosed.start(); },
        .place = [this](PalettePanel& panel) { place(panel); },
    })
{
}

void MenuWindow::show(std::optional<QRect> anchor)
{
    m_anchor = anchor;
    m_host.show();
    Service::shared().accessToken(); // The "Usage…" row follows when the keyring has answered.
}

void MenuWindow::toggle(const QRect& anchor)
{
    // Pressing on the tray may already have closed the window, by taking its focus.
    const bool hasJustClosed = m_sinceClosed.isValid() && !m_sinceClosed.hasExpired(250);
    if (m_host.isOpen())
        m_host.hide();
    else if (!hasJustClosed)
        show(anchor);
}

View MenuWindow::MenuContent()
{
    const auto summonFirst = [this] {
        if (Tool* tool = filteredTools().value(0)) {
            m_host.hide();
            tool->summon();
        }
    };
    return Column{
        SearchField(TextField("Search tools", binding(m_query)).onSubmit(summonFirst).focused(), binding(m_query))
            .margin(10),
        Divider(),
        toolList(),
        Divider(),
        actionRows().padding(8),
    }
        .observing(m_query, ToolRegistry::shared(), HotkeyCenter::shared());
}

View MenuWindow::toolList()
{
    const auto toolRow = [this](Tool* tool, int) {
        return MenuRow(
            tool->icon(), tool->name(), [tool] { return HotkeyCenter::shared().display(tool->id()); },
            [tool] { tool->summon(); });
    };
    return Layers{
        Scroll(ForEach([this] { return filteredTools(); }, toolRow).spacing(2).padding(8)).maxHeight(440),
        NoToolsMatch([this] { return m_query.get(); }).padding(16, 0).height(96).visible([this] {
            return filteredTools().isEmpty();
        }),
    };
}

View MenuWindow::actionRows()
{
    const Published<bool>& hasAccessToken = Service::shared().hasAccessToken();
    return Column{
        MenuRow("slider.horizontal.3", "Settings…", "Ctrl+Alt+,",
                [] { GeneralSettingsWindowController::shared().show(); }),
        MenuRow("gauge.with.dots.needle.67percent", "Usage…", "", [] { UsageWindowController::shared().show(); })
            .visible([&hasAccessToken] { return hasAccessToken.get(); })
            .observing(hasAccessToken),
        MenuRow("sparkles", "Setup Assistant…", "",
                [] { OnboardingWindowController::shared().show(OnboardingStart::AtIntro); }),
        MenuRow("power", "Quit", "", [] { QApplication::exit(); }),
    }
        .spacing(2);
}

View MenuWindow::MenuRow(const QString& symbol, const QString& title, const Value<QString>& shortcut,
                         const Action& action)
{
    const Row label{Symbol(symbol).secondary().width(22), Text(title), Spacer(),
                    Text(shortcut).style(TextStyle::Callout).tertiary()};
    const auto choose = [this, action] {
        m_host.hide();
        action();
    };
    return PlainButton(label, choose).padding(8, 6).radius(6).hoverBackground(Theme::faded(Theme::accent, 0.22));
}

QList<ToolItem> MenuWindow::filteredTools() const
{
    return toolsMatching(ToolRegistry::shared().enabledItems(), m_query.get());
}

void MenuWindow::place(PalettePanel& panel) const
{
    const QScreen* screen = m_anchor ? QGuiApplication::screenAt(m_anchor->center()) : nullptr;
    if (!screen) {
        panel.positionOnActiveScreen();
        return;
    }

    // Below the icon, or above it when the tray is at the bottom, and always whole.
    constexpr int gap = 6;
    const QRect room = screen->availableGeometry().adjusted(gap, gap, -gap, -gap);
    QRect card = aligned(panel.cardRect().size(), *m_anchor, Qt::AlignHCenter);
    if (m_anchor->center().y() < room.center().y())
        card.moveTop(m_anchor->bottom() + gap);
    else
        card.moveBottom(m_anchor->top() - gap);
    card.moveLeft(std::max(std::min(card.left(), room.right() - card.width()), room.left()));
    card.moveTop(std::max(std::min(card.top(), room.bottom() - card.height()), room.top()));
    panel.move(card.topLeft() - panel.cardRect().topLeft());
}

} // namespace orv
