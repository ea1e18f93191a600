#include "Core/Storage/JsonFile.h"

#include "Base/Async.h"
#include "Base/Log.h"
#include "Core/Storage/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <atomic>

namespace orv {
namespace {

QThreadPool& writer()
{
    static QThreadPool* pool = makeSerialPool();
    return *pool;
}

JsonFile::FailureHandler& failureHandler()
{
    static JsonFile::FailureHandler handler;
    return handler;
}

Result<> setAside(const QString& path)
{
    QString backup = path + ".bak";
    for (int number = 2; isOccupied(backup); ++number)
        backup = path + ".bak" + QString::number(number);
    if (isOccupied(path) && !QDir().rename(path, backup))
        return Error{QString("The unreadable file could not be kept as “%1”.").arg(backup)};
    return Done{};
}

} // namespace

/// What the main thread and the writer share.
struct JsonFile::Target {
    const QString path;
    const QString owner;
    std::atomic<bool> mustBeKept = false;
    std::atomic<quint64> newestSave = 0;
    // Only the writer uses these.
    bool isFailing = false;
    std::vector<std::function<void()>> afterSaving;

    Result<> replace(const QByteArray& bytes)
    {
        if (mustBeKept) {
            if (Result<> kept = setAside(path); !kept)
                return kept;
            mustBeKept = false;
        }
        return writeAtomically(path, bytes);
    }
};

JsonFile::JsonFile(QString path, QString owner, JsonFormat format)
    : m_target(new Target{std::move(path), std::move(owner)})
    , m_format(format)
{
}

JsonFile::~JsonFile()
{
    waitForSaves();
}

void JsonFile::waitForSaves()
{
    writer().waitForDone();
}

QJsonValue JsonFile::read() const
{
    const Result<QByteArray> bytes = readRegularFile(m_target->path);
    return bytes ? parseJson(*bytes) : QJsonValue::Undefined;
}

void JsonFile::noteLoaded(bool understood)
{
    m_target->mustBeKept = !understood && QFileInfo::exists(m_target->path);
}

void JsonFile::write(const QJsonValue& value, std::function<void()> afterwards)
{
    writer().start([target = m_target, number = ++m_target->newestSave, value, format = m_format,
                    afterwards = std::move(afterwards)] {
        if (afterwards)
            target->afterSaving.push_back(afterwards);
        if (number != target->newestSave)
            return;
        const Result<> saved = target->replace(printJson(value, format));
        if (!saved)
            logLine(target->owner + " save failed: " + saved.error().message);
        if (!saved && !std::exchange(target->isFailing, true) && QCoreApplication::instance()) {
            QMetaObject::invokeMethod(QCoreApplication::instance(),
                                      [path = target->path, reason = saved.error().message] {
                                          if (failureHandler())
                                              failureHandler()(path, reason);
                                      });
        }
        if (saved) {
            target->isFailing = false;
            for (const std::function<void()>& each : std::exchange(target->afterSaving, {}))
                each();
        }
    });
}

void JsonFile::setFailureHandler(FailureHandler handler)
{
    failureHandler() = std::move(handler);
}

} // namespace orv
