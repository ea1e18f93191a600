#pragma once

#include "Tools/Shared/Sessions/KavoSession.h"

#include <string>

namespace orv {

// Each reads one agent's log, on any thread. A log that yields no title holds no session.

std::optional<KavoSession> parseClaude(const std::string& path, const QDateTime& modified);
std::optional<KavoSession> parseCodex(const std::string& path, const QDateTime& modified);

} // namespace orv
