#include "Bench.h"

#include "Support/Desktop/FileManager.h"
#include "Support/StandInService.h"
#include "Tools/BulkUpload/ZipArchive.h"

#include <QRandomGenerator>

namespace orv {
namespace {

TEST_F(Bench, UploadingALargeFile)
{
    const QString path = desktop.home("large.bin");
    writeFile(path, QByteArray(250'000'000, 'x'));
    StandInService server;
    server.discardBodies();
    server.answer("/v1/upload", {.body = "https://files.invalid/large"});
    app.environment.insert(server.settings());
    app.start();

    const pid_t orv = app.process().id();
    const double idle = megabytesOf(orv);
    desktop.press("ctrl+alt+l");
    const QPoint target = desktop.waitForWindow("File Drop").area.center();
    FileManager files(desktop, {path});

    const auto timeToArrive = [&](const std::function<void()>& send) {
        const qsizetype before = server.requests().size();
        return millisecondsFor([&] {
            send();
            waitUntil("the file has arrived", [&] { return server.requests().size() > before; });
        });
    };
    const double ours = median(5, [&] {
        desktop.setClipboard("nothing yet");
        files.dropOn(target);
        desktop.waitForWindow("File Drop");
        const double time = timeToArrive([&] { desktop.press("Return"); });
        EXPECT_TRUE(desktop.clipboardHolds("https://files.invalid/large"));
        return time;
    });
    const QStringList curl{"curl", "-sS", "-H", "Expect:", "-F", "file=@" + path, server.url("/v1/upload").toString()};
    const double theirs = median(5, [&] { return timeToArrive([&] { desktop.start(curl); }); });

    report({"Uploading 250 MB", ours}, {"curl -F", theirs}, 8);
    report({"Peak memory above idle while uploading", megabytesOf(orv, "VmHWM") - idle, "MB"}, 30);
}

TEST(Zipping, AProjectFolder)
{
    const QTemporaryDir folder;
    QRandomGenerator random(1);
    for (int index = 0; index < 2000; ++index) {
        QByteArray text;
        while (text.size() < (index % 200 == 0 ? 2'000'000 : 10'000))
            text +=
                "const value" + QByteArray::number(random.bounded(5000)) + " = " + QByteArray::number(random()) + ";\n";
        writeFile(folder.filePath(QString("project/%1/%2.js").arg(index % 40).arg(index)), text);
    }

    const QString project = folder.filePath("project");
    const QString archive = folder.filePath("project.zip");
    const auto timed = [&](const std::function<bool()>& zip) {
        return median(5, [&] {
            QFile::remove(archive);
            return millisecondsFor([&] { EXPECT_TRUE(zip()); });
        });
    };
    const double ours = timed([&] { return static_cast<bool>(makeZip({project}, archive)); });
    const double theirs = timed([&] { return QProcess::execute("zip", {"-qr", archive, project}) == 0; });
    report({"Zipping 2,000 files of 40 MB in all", ours}, {"zip -r", theirs}, 1.2);
}

} // namespace
} // namespace orv
