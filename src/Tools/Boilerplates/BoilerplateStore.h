#pragma once

#include "Base/Async.h"
#include "Base/LatestRequest.h"
#include "Base/Observable.h"
#include "Base/Result.h"
#include "Tools/Boilerplates/Boilerplate.h"

namespace orv {

/// The folder of project templates. Every visible subfolder is one, and the list is only ever read back from there.
class BoilerplateStore : public Observable {
public:
    /// On the first use of this folder it writes the built-in templates.
    explicit BoilerplateStore(QString root);
    static BoilerplateStore& shared();

    [[nodiscard]] const QString& root() const { return m_root; }
    /// Built-in ones first, then by name.
    [[nodiscard]] const QList<Boilerplate>& boilerplates() const { return m_boilerplates; }

    /// Reads the list again on a pool thread, since it counts every template's files. Of reloads that overlap, the
    /// list read last is the one kept; when the task ends, the list is at least as new as its start.
    Task<> reload();
    /// Writes each built-in template whose folder name is free, then reloads.
    Task<> seedBuiltIns();
    /// Copies the folder in under a free name. There is no entry for a copy that is not listed, such as a hidden one.
    Task<Result<std::optional<Boilerplate>>> importTemplate(QString folder);
    /// It leaves the list at once, and the disk by the end of the task.
    Task<> remove(Boilerplate boilerplate);

    /// Makes the new folder `projectName` inside `workspace` and hands back its path. After a failure or a
    /// cancellation nothing of it is left.
    static Task<Result<QString>> createProject(const Boilerplate& boilerplate, QString workspace, QString projectName,
                                               const Run& run = {});

private:
    void seedBuiltInsIfNeeded();
    void writeBuiltIns() const;
    [[nodiscard]] Result<> seed(const QString& folderName) const;
    [[nodiscard]] QString pathOf(const QString& name) const { return m_root + '/' + name; }

    QString m_root;
    QList<Boilerplate> m_boilerplates;
    quint64 m_reloadsBegun = 0;
    quint64 m_reloadShown = 0; ///< Reloads begun before it may no longer change the list.
};

} // namespace orv
