#pragma once

#include "Base/Result.h"

namespace orv {

/// The autostart entry that starts Orv when the user logs in.
class LoginItem {
public:
    /// `configHome` is `$XDG_CONFIG_HOME`.
    LoginItem(const QString& configHome, QString executablePath);

    /// Reads the entry anew, as the desktop's own settings may have switched it off.
    [[nodiscard]] bool isEnabled() const;
    Result<> setEnabled(bool enabled);

private:
    QString m_entryPath;
    QString m_executablePath;
};

} // namespace orv
