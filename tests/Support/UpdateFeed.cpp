#include "Support/UpdateFeed.h"

#include "Support/Testing.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>

namespace orv {

namespace {

QByteArray outputOf(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().trimmed();
}

} // namespace

UpdateFeed::UpdateFeed()
{
    outputOf("openssl", {"genpkey", "-algorithm", "ed25519", "-out", m_folder.filePath("key.pem")});
}

QString UpdateFeed::publicKey() const
{
    return outputOf(PACKAGING_FOLDER "/public-key", {m_folder.filePath("key.pem")});
}

QJsonObject UpdateFeed::sign(const QString& version, const QByteArray& executable) const
{
    const QString file = m_folder.filePath(QFileInfo(executablePath).fileName());
    writeFile(file, executable);
    const QByteArray feed = outputOf(PACKAGING_FOLDER "/sign-feed", {m_folder.filePath("key.pem"), version, file});
    return QJsonDocument::fromJson(feed).object();
}

void UpdateFeed::publish(const QString& version, const QByteArray& executable)
{
    server.answer(executablePath, {.body = executable});
    server.answer(feedPath, CannedReply::json(sign(version, executable)));
}

} // namespace orv
