#pragma once

#include <QIcon>
#include <QObject>

namespace orv {

/// Orv's icon in the system tray. It appears whenever a tray exists, also one that starts later.
class Tray : public QObject {
    Q_OBJECT
public:
    virtual void show(const QIcon& icon, const QString& toolTip) = 0;

Q_SIGNALS:
    /// `anchor` is the icon's place on the screen, or the pointer's where the tray does not tell.
    void clicked(const QRect& anchor);
    /// The row of the icon's own menu that opens Orv: unlike a click, it never closes what is open.
    void openChosen(const QRect& anchor);

protected:
    /// Trays speak of device pixels.
    static QRect inLogicalPixels(const QRect& place);
};

} // namespace orv
