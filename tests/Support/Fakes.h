#pragma once

#include "Platform/Desktop.h"

namespace orv {

// A desktop that only remembers what it was asked, and answers as a test tells it to.

struct FakeWindowSystem : WindowSystem {
    FocusedWindow focused{.id = 1, .windowClass = "editor"};
    bool pointerButtonDown = false;

    FocusedWindow focusedWindow() const override { return focused; }
    void restoreFocus(const FocusedWindow& window) override { focused = window; }
    void takeFocus(QWindow& window) override { window.requestActivate(); }
    bool hasCompositor() const override { return true; }
    void setInputRegion(QWindow&, const QRegion&) override {}
    void setShape(QWindow&, const QRegion&) override {}
    void setBlurRegion(QWindow&, const QRegion&) override {}
    void setDarkFrame(QWindow&, bool) override {}
    void keepOffTaskbar(QWindow&) override {}
    bool isPointerButtonDown() const override { return pointerButtonDown; }
};

struct FakeClipboard : Clipboard {
    Content content;
    std::optional<QString> selection;
    std::optional<QString> dropped;
    quint64 changes = 0;

    QString text() const { return QString::fromUtf8(content.value(textFormat)); }

    Task<Result<QStringList>> formats() override { co_return content.keys(); }
    Task<Result<std::optional<QByteArray>>> read(QString format) override
    {
        co_return content.contains(format) ? std::optional(content.value(format)) : std::nullopt;
    }
    void write(const Content& offered) override
    {
        content = offered;
        ++changes;
        Q_EMIT changed();
    }
    quint64 changeCount() const override { return changes; }
    Task<std::optional<QString>> selectionOfFocusedWindow() override { co_return selection; }
    Task<std::optional<QString>> readSelection() override { co_return selection; }
    Task<std::optional<QString>> readDrop(WId, QStringList) override { co_return dropped; }
    void writeSelection(const QString& offered) override { selection = offered; }
};

struct FakeShortcuts : GlobalShortcuts {
    QMap<QString, KeyChord> bound;
    QList<KeyChord> takenByOthers;

    void bind(const Shortcut& shortcut) override
    {
        bound.remove(shortcut.id);
        if (takenByOthers.contains(shortcut.chord) || bound.values().contains(shortcut.chord))
            Q_EMIT refused(shortcut.id);
        else
            bound.insert(shortcut.id, shortcut.chord);
    }
    void unbind(const QString& id) override { bound.remove(id); }
};

struct FakeKeyboard : Keyboard {
    QString typed;
    QList<Command> pressed;
    std::optional<Error> failure;
    std::function<void(Command)> onPress; ///< Plays the focused application.
    std::function<void(const QString&)> onType; ///< The same, for text.

    Task<Result<>> type(QString text) override
    {
        if (failure)
            co_return *failure;
        typed += text;
        if (onType)
            onType(text);
        co_return Done{};
    }
    Task<Result<>> press(Command command) override
    {
        if (failure)
            co_return *failure;
        pressed.append(command);
        if (onPress)
            onPress(command);
        co_return Done{};
    }
};

struct FakeScreenCapture : ScreenCapture {
    std::optional<Error> failure;

    /// As the desktop would, it leaves out what lies on no screen.
    Task<Result<QImage>> capture(QScreen* screen, QRectF area) override
    {
        if (failure)
            co_return *failure;
        QImage image(screen ? devicePixels(*screen, area).size() : area.size().toSize(), QImage::Format_RGB32);
        image.fill(Qt::blue);
        co_return image;
    }
};

struct FakePermissions : Permissions {
    QMap<Permission, Status> statuses;
    QList<Permission> requested;
    bool remembers = true;

    Status status(Permission permission) const override { return statuses.value(permission, Status::Granted); }
    bool isRemembered(Permission) const override { return remembers; }
    Task<Result<>> request(Permission permission) override
    {
        requested.append(permission);
        co_return isGranted(permission) ? Result<>(Done{}) : Result<>(Error{"Refused."});
    }
};

struct FakeKeyring : Keyring {
    QMap<QString, QString> secrets;

    Task<std::optional<QString>> get(QString account) override
    {
        co_return secrets.contains(account) ? std::optional(secrets.value(account)) : std::nullopt;
    }
    Task<Result<>> set(QString value, QString account) override
    {
        secrets.insert(account, value);
        co_return Done{};
    }
    Task<Result<>> remove(QString account) override
    {
        secrets.remove(account);
        co_return Done{};
    }
};

struct FakeTray : Tray {
    void show(const QIcon&, const QString&) override {}
};

struct FakeWorkspace : Workspace {
    QList<Sound> sounds;
    QList<Notification> notifications;
    QList<QUrl> opened;
    QStringList revealed;

    void play(Sound sound) override { sounds.append(sound); }
    void notify(const Notification& notification) override { notifications.append(notification); }
    void open(const QUrl& url) override { opened.append(url); }
    void reveal(const QString& path) override { revealed.append(path); }
    bool reducesMotion() const override { return true; }
    bool prefersDark() const override { return true; }
};

/// The fakes behind `Desktop::shared()` in every test without a screen.
struct FakeDesktop {
    FakeWindowSystem& windows = install<FakeWindowSystem>(Desktop::shared().windows);
    FakeClipboard& clipboard = install<FakeClipboard>(Desktop::shared().clipboard);
    FakeShortcuts& shortcuts = install<FakeShortcuts>(Desktop::shared().shortcuts);
    FakeKeyboard& keyboard = install<FakeKeyboard>(Desktop::shared().keyboard);
    FakeScreenCapture& capture = install<FakeScreenCapture>(Desktop::shared().capture);
    FakePermissions& permissions = install<FakePermissions>(Desktop::shared().permissions);
    FakeKeyring& keyring = install<FakeKeyring>(Desktop::shared().keyring);
    NetworkMonitor& network = install<NetworkMonitor>(Desktop::shared().network);
    FakeTray& tray = install<FakeTray>(Desktop::shared().tray);
    FakeWorkspace& workspace = install<FakeWorkspace>(Desktop::shared().workspace);
    NoFilePicker& files = install<NoFilePicker>(Desktop::shared().files);

    static FakeDesktop& shared()
    {
        static FakeDesktop fakes;
        return fakes;
    }

private:
    template <typename Fake, typename Service>
    static Fake& install(std::unique_ptr<Service>& slot)
    {
        slot = std::make_unique<Fake>();
        return static_cast<Fake&>(*slot);
    }
};

} // namespace orv
