#pragma once

#include "UI/Theme.h"

#include <QImage>
#include <QStringList>

#include <functional>

namespace orv {

/// What one toast says. An empty string, list or image leaves that part out.
struct ToastContent {
    QString icon; ///< A symbol name, shown when nothing else takes the leading slot.
    QColor iconColor = Theme::white();
    QString assetIcon; ///< The name of a piece of artwork.
    QString title;
    QString detail;
    int detailLineLimit = 1; ///< One line is cut in the middle, several at the end.
    bool detailMonospaced = true;
    bool showsSpinner = false;
    bool completes = false; ///< It reports finished work, so the completion sound may play.
    bool tall = false;
    QStringList keys;
    QString keysPrefix;
    QImage thumbnail;
    std::function<void()> onTap;
};

} // namespace orv
