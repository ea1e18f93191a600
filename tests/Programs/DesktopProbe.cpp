// Uses one service of the desktop layer and prints the outcome, so that tests can put the layer on a real desktop
// without a tool in between:   desktop-probe <action> [argument...] <input

#include "Platform/Desktop.h"
#include "Platform/Session.h"

#include <QApplication>
#include <QBuffer>

#include <iostream>

namespace orv {
namespace {

using Outcome = Result<QByteArray>;

Desktop& desktop = Desktop::shared();
QStringList arguments;
QByteArray input;

void print(const QByteArray& bytes)
{
    std::cout << bytes.toStdString() << std::flush;
}

Outcome outcomeOf(const Result<>& result)
{
    return result ? Outcome(QByteArray()) : result.error();
}

Task<Outcome> stay()
{
    const Deferred<Outcome> never;
    co_return co_await never.result();
}

Task<Outcome> type()
{
    co_return outcomeOf(co_await desktop.keyboard->type(QString::fromUtf8(input)));
}

/// Stays afterwards, as the clipboard that it has put back lasts only as long as it does.
Task<Outcome> typeAndStay()
{
    const Outcome typed = co_await type();
    print(typed ? "typed" : typed.error().message.toUtf8());
    co_return co_await stay();
}

/// The focused window's class, or "unknown".
Task<Outcome> focusedWindow()
{
    const FocusedWindow window = desktop.windows->focusedWindow();
    co_return window.isKnown() ? Outcome(window.windowClass.toUtf8()) : Error{"unknown"};
}

Task<Outcome> readClipboard()
{
    const Result<std::optional<QByteArray>> bytes = co_await desktop.clipboard->read(arguments.value(0));
    if (!bytes)
        co_return bytes.error();
    co_return *bytes ? Outcome(**bytes) : Error{"nothing"};
}

Task<Outcome> readSelection()
{
    const std::optional<QString> text = co_await desktop.clipboard->selectionOfFocusedWindow();
    co_return text ? Outcome(text->toUtf8()) : Error{"nothing"};
}

/// Prints how far the change count has grown, at each change.
Task<Outcome> offerClipboard()
{
    const auto report = [start = desktop.clipboard->changeCount(), reported = quint64(0)]() mutable {
        const quint64 growth = desktop.clipboard->changeCount() - start;
        if (std::exchange(reported, growth) != growth)
            print(QByteArray::number(growth));
    };
    QObject::connect(desktop.clipboard.get(), &Clipboard::changed, qApp, report);
    desktop.clipboard->write({{arguments.value(0), input}});
    return stay();
}

/// Covers the screen in red first, as a region's overlay does.
Task<Outcome> capture()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget overlay(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    overlay.setPalette(QColor(Qt::red));
    overlay.setGeometry(screen->geometry());
    overlay.show();
    co_await delay(500ms);
    overlay.hide();

    const QRectF area(arguments[0].toDouble(), arguments[1].toDouble(), arguments[2].toDouble(),
                      arguments[3].toDouble());
    const Result<QImage> picture = co_await desktop.capture->capture(screen, area);
    if (!picture)
        co_return picture.error();
    QBuffer png;
    picture->save(&png, "PNG");
    co_return png.data();
}

/// Prints the secret, or "-", each time that the file named by the second argument appears.
Task<Outcome> followSecret()
{
    for (;;) {
        co_await delay(20ms);
        if (!QFile::remove(arguments[1]))
            continue;
        const std::optional<QString> secret = co_await desktop.keyring->get(arguments[0]);
        print(secret.value_or("-").toUtf8() + ' ');
    }
}

Task<Outcome> storeSecret()
{
    co_return outcomeOf(co_await desktop.keyring->set(QString::fromUtf8(input), arguments[0]));
}

const QMap<QString, Task<Outcome> (*)()> actions{
    {"type", type},
    {"type-and-stay", typeAndStay},
    {"focused-window", focusedWindow},
    {"read-clipboard", readClipboard},
    {"read-selection", readSelection},
    {"offer-clipboard", offerClipboard},
    {"capture", capture},
    {"follow-secret", followSecret},
    {"store-secret", storeSecret},
};

Task<> perform(QString action)
{
    const Outcome outcome = co_await actions.value(action)();
    print(outcome ? *outcome : outcome.error().message.toUtf8());
    std::_Exit(outcome ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace
} // namespace orv

int main(int argc, char** argv)
{
    using namespace orv;
    if (!prepareDisplay())
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    desktop = Desktop::detect();

    QFile standardInput;
    if (!standardInput.open(stdin, QIODevice::ReadOnly)) {
        std::cerr << "desktop-probe cannot read its input: " << standardInput.errorString().toStdString() << '\n';
        return EXIT_FAILURE;
    }
    input = standardInput.readAll();
    arguments = QApplication::arguments().mid(2);

    perform(argv[1]);
    return QApplication::exec();
}
