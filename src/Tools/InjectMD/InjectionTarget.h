#pragma once

#include "Base/Result.h"

#include <QByteArray>

namespace orv {

/// The place in a project where a document goes. For any thread.
///
/// A project may be a stranger's repository, so no link in it can lead a write out of the folder.
class InjectionTarget {
public:
    InjectionTarget(QString folder, QString fileName);

    [[nodiscard]] QString path() const;

    /// Why nothing may be written under this name, if that is so.
    Result<> check() const;
    /// A link counts, even one that leads nowhere.
    [[nodiscard]] bool exists() const;
    /// Replaces the file, or the link itself, in one step. It creates no folder.
    Result<> write(const QByteArray& bytes) const;

private:
    QString m_folder;
    QString m_fileName;
};

} // namespace orv
