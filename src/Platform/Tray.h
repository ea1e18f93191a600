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
    /// Once, when the icon was to be shown and no tray was there to take it. A tray that starts later still gets it.
    void missing();

protected:
    void noteMissing();

    /// Trays speak of device pixels.
    static QRect inLogicalPixels(const QRect& place);

private:
    bool m_wasMissing = false;
};

} // namespace orv
