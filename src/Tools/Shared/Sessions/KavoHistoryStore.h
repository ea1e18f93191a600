#pragma once

#include "Core/Storage/JsonFile.h"
#include "Tools/Shared/Sessions/SessionTraceScanner.h"

namespace orv {

struct IncludedAgents {
    bool includeClaude = true;
    bool includeCodex = true;

    void fields(JsonFields& json);
};

/// Whose session logs the history and the project lists read, kept in `KavoHistory/settings.json`.
class KavoHistoryStore : public Stored<IncludedAgents> {
public:
    /// How many sessions the history lists.
    static constexpr int sessionLimit = 20;

    explicit KavoHistoryStore(const QString& path);
    static KavoHistoryStore& shared();

    /// The switches as they stand, in a form to hand to a background scan.
    [[nodiscard]] SessionSources sources() const;
};

} // namespace orv
