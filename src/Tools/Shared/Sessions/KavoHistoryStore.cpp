#include "Tools/Shared/Sessions/KavoHistoryStore.h"

#include "Base/AppPaths.h"

#include <QDir>

namespace orv {

void IncludedAgents::fields(JsonFields& json)
{
    json.required("includeClaude", includeClaude);
    json.required("includeCodex", includeCodex);
}

KavoHistoryStore::KavoHistoryStore(const QString& path)
    : Stored(path, "KavoHistoryStore")
{
}

KavoHistoryStore& KavoHistoryStore::shared()
{
    static auto* store = new KavoHistoryStore(AppPaths::data("KavoHistory/settings.json"));
    return *store;
}

SessionSources KavoHistoryStore::sources() const
{
    return {.home = QDir::homePath(), .includeClaude = get().includeClaude, .includeCodex = get().includeCodex};
}

} // namespace orv
