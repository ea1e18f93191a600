#pragma once

#include "Base/Result.h"
#include "Platform/FileDescriptor.h"

#include <QObject>

#include <functional>

namespace orv {

/// Keeps Orv to one instance for each user and data folder, and lets later starts talk to it. Its lock and socket live
/// in the user's runtime folder, else in the cache folder; the data folder is only named, never touched.
class SingleInstance : public QObject {
public:
    using Handler = std::function<Result<>(const QString& message)>;

    explicit SingleInstance(QString dataFolder);

    /// False when another instance runs. Messages queue up from here on. It needs no QApplication.
    [[nodiscard]] bool claim();
    /// Answers each message with what `handler` makes of it. It needs the QApplication.
    void listen(Handler handler);

    /// Hands `message` to the running instance and waits, with a deadline, for its answer: the error is its refusal,
    /// or says that none runs. It needs no QApplication.
    static Result<> send(QString dataFolder, QString message);

private:
    void accept();

    QString m_dataFolder;
    FileDescriptor m_lock;
    FileDescriptor m_socket;
    Handler m_handler;
};

} // namespace orv
