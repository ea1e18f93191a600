#include "Screenshots/Scene.h"

#include <QTest>

#include <iostream>

namespace orv {

namespace {

/// What scripts/screenshots passes on.
QString option(const char* name, const QString& fallback)
{
    return qEnvironmentVariable(QByteArray("SCREENSHOTS_") + name, fallback);
}

DesktopOptions scaled(DesktopOptions options)
{
    options.scale = option("SCALE", "1").toDouble();
    return options;
}

QImage wallpaper(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(size.width(), size.height());
    const QRectF whole(0, 0, 1, 1);

    QLinearGradient sky(whole.topLeft(), whole.bottomRight());
    sky.setStops({{0, QColor(0x27356f)}, {0.55, QColor(0x5a4a9c)}, {1, QColor(0xb8648b)}});
    painter.fillRect(whole, sky);

    const std::pair<QPointF, QColor> glows[] = {{{0.15, 0.9}, QColor(0x2f9fb8)}, {{0.9, 0.95}, QColor(0xf2a279)}};
    for (auto [centre, colour] : glows) {
        QRadialGradient glow(centre, 0.6);
        colour.setAlpha(150);
        glow.setColorAt(0, colour);
        colour.setAlpha(0);
        glow.setColorAt(1, colour);
        painter.fillRect(whole, glow);
    }
    return image;
}

QRect withMargin(const QRect& area, double scale)
{
    const int margin = qRound(24 * scale);
    return area.adjusted(-margin, -margin, margin, margin);
}

} // namespace

Scene::Scene(const DesktopOptions& options)
    : EndToEndTest(scaled(options))
{
    desktop.setWallpaper(wallpaper(desktop.display().bounds().size()));
    if (option("COMPOSITOR", "yes") == "yes")
        desktop.startCompositor();
    app.seed("app-settings.json", QJsonDocument(QJsonObject{{"appearance", option("APPEARANCE", "dark")}}).toJson());
}

void Scene::capture(const QString& name, Moment moment)
{
    const auto allWindows = [this] {
        QRect all;
        for (const XWindow& window : desktop.display().windows()) {
            if (window.process == app.process().id())
                all |= window.frame;
        }
        return all.isEmpty() ? all : withMargin(all, desktop.scale());
    };
    save(name, allWindows, moment);
}

void Scene::capture(const QString& name, const QString& title)
{
    save(name, [&] {
        const std::optional<XWindow> window = desktop.window(title);
        return window ? withMargin(window->frame, desktop.scale()) : QRect();
    });
}

void Scene::captureScreen(const QString& name)
{
    save(name, [this] { return desktop.display().bounds(); });
}

void Scene::save(const QString& name, const std::function<QRect()>& area, Moment moment)
{
    waitUntil("there is a window to capture as " + name, [&] { return !area().isEmpty(); });

    // A spinner never rests, so the wait for two equal pictures is a short one.
    QImage picture;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QImage before = std::exchange(picture, desktop.display().pixels(area()));
        if (picture == before || moment == Moment::Now)
            break;
        QTest::qWait(250);
    }

    const QDir folder(option("FOLDER", QCoreApplication::applicationDirPath() + "/pictures"));
    const QString path = folder.filePath(name + ".png");
    if (!folder.mkpath(".") || !picture.save(path))
        abandon("Could not save " + path);
    std::cout << path.toStdString() << std::endl;
}

} // namespace orv
