#include "App/LaunchAtLogin.h"

#include "Base/Log.h"
#include "Platform/LoginItem.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace orv {

Binding<bool> launchAtLogin()
{
    const auto item =
        std::make_shared<LoginItem>(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                                    QCoreApplication::applicationFilePath());
    return {[item] { return item->isEnabled(); },
            [item](bool on) {
                if (const Result<> changed = item->setEnabled(on); !changed)
                    logLine("Launch at login could not be changed: " + changed.error().message);
            }};
}

} // namespace orv
