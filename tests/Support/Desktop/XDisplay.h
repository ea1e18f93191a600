#pragma once

#include <QImage>
#include <QList>

#include <memory>
#include <optional>

struct xcb_connection_t;

namespace orv {

/// A top-level window that is on the screen.
struct XWindow {
    quint32 id = 0;
    QString title;
    QRect area; ///< In pixels of the screen, without the window manager's frame.
    QRect frame;
    pid_t process = 0;
    bool acceptsFocus = true;
    bool hasFocus = false;
};

/// The test's own connection to the X server: what an onlooker can see, and a keyboard and pointer.
class XDisplay {
public:
    explicit XDisplay(const QString& name);
    ~XDisplay();
    Q_DISABLE_COPY_MOVE(XDisplay)

    [[nodiscard]] QRect bounds() const { return m_bounds; }
    /// From the bottom to the top.
    [[nodiscard]] QList<XWindow> windows() const;
    /// The window that owns a selection such as "CLIPBOARD", or 0.
    [[nodiscard]] quint32 ownerOf(const QByteArray& selection) const;
    [[nodiscard]] QImage pixels(const QRect& area) const;

    void setWallpaper(const QImage& image);
    void focus(const XWindow& window);
    /// Does what the close button of its frame does.
    void close(const XWindow& window);

    /// A place on the keyboard, and whether Shift is needed there.
    struct Key {
        quint8 code;
        bool isShifted;
    };
    /// Where the keysym is on a US keyboard. Any other keysym is given a spare key.
    Key keyFor(quint32 keysym);
    void setKey(quint8 code, bool isDown);
    void setButton(quint8 button, bool isDown);
    void movePointer(QPoint position);
    /// Where the server has the pointer: on Xwayland, where the compositor last told it the pointer went.
    [[nodiscard]] QPoint pointerPosition() const;

private:
    [[nodiscard]] quint32 atom(const QByteArray& name) const;
    [[nodiscard]] QByteArray property(quint32 window, const QByteArray& name) const;
    [[nodiscard]] QList<quint32> childrenOf(quint32 window) const;
    [[nodiscard]] QRect areaOf(quint32 window) const;
    [[nodiscard]] std::optional<XWindow> clientIn(quint32 window, quint32 focus) const;
    void readKeymap();
    void fake(quint8 type, quint8 detail, QPoint position = {});
    void synchronize() const;

    xcb_connection_t* m_connection;
    quint32 m_root = 0;
    QRect m_bounds;
    quint8 m_depth = 0;
    mutable QHash<QByteArray, quint32> m_atoms;
    QHash<quint32, Key> m_keys;
    QList<quint8> m_spareKeys;
};

} // namespace orv
