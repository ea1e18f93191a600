#include "Core/Storage/Json.h"
#include "Screenshots/Scene.h"
#include "Support/Desktop/FileManager.h"
#include "Support/ImageStudio.h"
#include "Support/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {
namespace {

/// Hills under a low sun, in the colours around `hue`.
QImage landscape(QSize size, int hue)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 100 * size.width() / size.height(), 100);
    const int width = painter.window().width() + 1;

    QLinearGradient sky(0, 0, 0, 70);
    sky.setStops({{0, QColor::fromHsv((hue + 240) % 360, 170, 110)}, {1, QColor::fromHsv(hue, 150, 255)}});
    painter.fillRect(0, 0, width, 100, sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((hue + 25) % 360, 70, 255));
    painter.drawEllipse(QPointF(width * 0.62, 52), 12, 12);
    for (int ridge = 0; ridge < 4; ++ridge) {
        QPainterPath hills({0, 100});
        for (double x = 0; x <= width; x += 0.5)
            hills.lineTo(x, 60 + ridge * 9 + 5 * std::sin(x / (9 + ridge * 3) + ridge * 2 + hue));
        hills.lineTo(width, 100);
        painter.fillPath(hills, QColor::fromHsv((hue + 300 - ridge * 15) % 360, 140, 150 - ridge * 35));
    }
    return image;
}

void seedHistory(const OrvApp& app)
{
    const char* prompts[] = {
        "rolling hills at dusk, flat illustration",
        "the same hills on a spring morning",
        "a wide valley under a pale green sky, seen from a high pass, in the manner of a travel poster of the thirties",
        "frozen dunes",
        "violet ridges after rain",
        "a desert at first light",
        "layered paper mountains",
        "the last hour of summer",
        "a quiet fjord",
    };
    QJsonArray entries;
    for (int index = 0; const char* prompt : prompts) {
        const QJsonValue id = toJson(QUuid::createUuid());
        entries.append(QJsonObject{{"id", id},
                                   {"date", toJson(QDateTime::currentDateTime().addSecs(-300 * std::pow(3, index)))},
                                   {"prompt", prompt},
                                   {"modelLabel", index % 2 ? "Seedream" : "Nano Banana"},
                                   {"remoteURL", "https://images.example/1.png"}});
        if (++index != 4)
            app.seed("GenerateImage/Thumbnails/" + id.toString() + ".jpg",
                     encoded(landscape({320, 240}, index * 40 % 360), "jpeg"));
    }
    app.seed("GenerateImage/history.json", printJson(entries));
}

TEST_F(Scene, GenerateImage)
{
    ImageStudio studio(desktop, app, encoded(landscape({1536, 1024}, 20)));
    const CannedReply limited{429, {}, {{"RateLimit-Reset", "200"}}};
    studio.server.answerInTurn(ImageStudio::endpoint, {limited, studio.success().stalled()});
    app.start();
    studio.open();
    capture("generate-image-chooser");
    desktop.press("ctrl+h");
    app.find("Nothing here yet");
    capture("generate-image-history-empty");
    desktop.press("Escape Return");
    app.find("Press ↩ to create");
    capture("generate-image-create");

    studio.submit("rolling hills at dusk, flat illustration");
    app.find("generation limit");
    capture("generate-image-error");
    desktop.press("Return");
    app.find("Creating with Nano Banana… 1s");
    capture("generate-image-generating");
    studio.server.release();
    app.find("Link copied");
    capture("generate-image-result");
}

TEST_F(Scene, GenerateImagePanorama)
{
    ImageStudio studio(desktop, app, encoded(landscape({2400, 300}, 200)));
    app.seed("GenerateImage/settings.json", R"({"model":"openai","copyMode":"image"})");
    app.start();
    studio.compose();
    studio.submit("a long ridge under a pale sky");
    app.find("Image copied");
    capture("generate-image-panorama");
}

TEST_F(Scene, GenerateImageEditing)
{
    ImageStudio studio(desktop, app, {});
    QStringList photos;
    for (const int hue : {20, 140, 200}) {
        photos.append(desktop.home(QString("%1.png").arg(hue)));
        writeFile(photos.last(), encoded(landscape({400, 300}, hue)));
    }
    FileManager files(desktop, photos);
    app.start();
    studio.open();
    files.dragTo(app.locate("Seedream"));
    app.find("Drop to attach");
    capture("generate-image-drop", ImageStudio::title);
    files.drop();
    app.find("3/10");
    capture("generate-image-photos", ImageStudio::title);
    for (const char* count : {"6/10", "9/10", "10/10"}) {
        files.dropOn(app.locate("Edit a photo"));
        app.find(count);
        if (QString(count) == "9/10")
            capture("generate-image-photos-nine", ImageStudio::title);
    }
    capture("generate-image-photos-full", ImageStudio::title);

    desktop.setClipboard(QByteArray("a very long prompt ").repeated(220));
    desktop.press("ctrl+n Tab ctrl+v");
    app.find("4180/4096");
    capture("generate-image-awaiting-photo", ImageStudio::title);
}

TEST_F(Scene, GenerateImageSettings)
{
    app.start();
    desktop.press("ctrl+alt+t");
    desktop.waitForWindow("Settings");
    app.click("Generate Image");
    app.find("How it works");
    capture("generate-image-settings");
    app.hover("Aspect ratio");
    desktop.scroll(10);
    capture("generate-image-settings-generation");
}

TEST_F(Scene, GenerateImageHistory)
{
    ImageStudio studio(desktop, app, {});
    seedHistory(app);
    app.start();
    studio.open();
    desktop.press("ctrl+h Down");
    app.find("last 9 of 50 kept");
    capture("generate-image-history");
    desktop.press("Return");
    app.find("320×240");
    desktop.press("ctrl+h Up Up Up Up Up Up Return");
    app.find("That image is gone");
    capture("generate-image-reopened");
}

} // namespace
} // namespace orv
