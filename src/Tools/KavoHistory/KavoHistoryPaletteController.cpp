#include "Tools/KavoHistory/KavoHistoryPaletteController.h"

#include "Core/Framework/KeystrokeSender.h"
#include "Core/Panels/ToastController.h"
#include "Platform/Desktop.h"
#include "Tools/KavoHistory/KavoHistoryPaletteView.h"

namespace orv {

KavoHistoryPaletteController::KavoHistoryPaletteController(const KavoHistoryStore& store)
    : m_store(store)
    , m_host({
          .title = "Kavo History",
          .cardSize = {680, 420},
          .content =
              [this] {
                  return KavoHistoryPaletteView(m_model,
                                                [this](const KavoSession& clicked) { insert(clicked, false); });
              },
          .onKey = [this](const QKeyEvent& event) { return handle(event); },
      })
{
    const auto hasSelection = [this] { return m_model.selected().has_value(); };
    m_keys = {
        {Qt::Key_C, Modifier::Command, [this] { copy(*m_model.selected()); }, hasSelection},
        {Qt::Key_Return, Modifier::Command, [this] { insert(*m_model.selected(), true); }, hasSelection},
        {Qt::Key_Return, Modifier::Any, [this] { insert(*m_model.selected(), false); }, hasSelection},
        {Qt::Key_Escape, Modifier::Any, [this] { m_host.goBack(); }},
    };
}

void KavoHistoryPaletteController::toggle()
{
    m_host.toggle([this] {
        m_model.load([sources = m_store.sources()] {
            return SessionTraceScanner::recentSessions(KavoHistoryStore::sessionLimit, sources);
        });
    });
}

bool KavoHistoryPaletteController::handle(const QKeyEvent& event)
{
    if (!m_keys.handle(event))
        m_model.handleKey(event);
    return true;
}

void KavoHistoryPaletteController::insert(const KavoSession& session, bool pressReturn)
{
    m_host.hide();
    typeCommand(session.resumeCommand(), pressReturn);
}

void KavoHistoryPaletteController::copy(const KavoSession& session)
{
    m_host.hide();
    Desktop::shared().clipboard->writeText(session.resumeCommand());
    ToastController::shared().show({.icon = "doc.on.clipboard.fill",
                                    .iconColor = Theme::green,
                                    .title = "Resume command copied",
                                    .detail = session.resumeCommand(),
                                    .completes = true},
                                   4s);
}

} // namespace orv
