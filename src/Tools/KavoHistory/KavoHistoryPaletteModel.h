#pragma once

#include "Core/Panels/PaletteList.h"
#include "Tools/Shared/Sessions/KavoSession.h"

namespace orv {

/// Recent sessions, filtered by title, project and agent, and grouped by day and within a day by project.
class KavoHistoryPaletteModel : public PaletteList<KavoSession> {
public:
    /// What stands over a row that is the first of its day, or of its project on that day.
    struct Headings {
        std::optional<QString> day;
        std::optional<QString> project;
    };

    KavoHistoryPaletteModel();

    [[nodiscard]] const Headings& headings(int index) const { return m_headings[index]; }

private:
    void arrange(QList<KavoSession>& sessions) override;

    QList<Headings> m_headings;
};

/// "Claude Code" or "Codex".
QString displayName(SessionAgent agent);

} // namespace orv
