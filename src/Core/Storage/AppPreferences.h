#pragma once

#include "Core/Storage/JsonFile.h"

#include <chrono>

namespace orv {

enum class AppAppearance { Dark, System };

inline JsonNames<AppAppearance> jsonNames(AppAppearance)
{
    return {{AppAppearance::Dark, "dark"}, {AppAppearance::System, "system"}};
}

struct Preferences {
    AppAppearance appearance = AppAppearance::Dark;
    double toastDuration = 10; ///< In seconds, as stored: unchecked.
    bool swipeToDismiss = true;
    bool soundOnComplete = false;
    bool shareUsageStats = true;

    void fields(JsonFields& json);
};

/// The application-wide choices of the Settings window, kept in `app-settings.json`.
class AppPreferences : public Stored<Preferences> {
public:
    explicit AppPreferences(const QString& path);
    static AppPreferences& shared();

    /// How long a toast that carries a result stays, whatever the file holds.
    [[nodiscard]] std::chrono::milliseconds toastDuration() const;
};

} // namespace orv
