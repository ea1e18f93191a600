#include "Tools/Boilerplates/BoilerplateStore.h"

#include "Base/AppPaths.h"
#include "Base/Log.h"
#include "Core/Storage/Files.h"
#include "Core/Text/Paths.h"
#include "Core/Text/Strings.h"
#include "Tools/Boilerplates/BuiltInBoilerplates.h"
#include "Tools/Boilerplates/FileTree.h"
#include "Tools/Boilerplates/StagingFolder.h"

#include <QDir>
#include <QFile>
#include <QPointer>

namespace orv {
namespace {

/// While it exists, a deleted built-in template stays deleted.
constexpr auto seededMarker = ".seeded-v1";

bool listsBefore(const Boilerplate& left, const Boilerplate& right)
{
    return left.isBuiltIn != right.isBuiltIn ? left.isBuiltIn : sortsBefore(left.name, right.name);
}

Error destinationExists(const QString& path)
{
    return {"A folder already exists at " + abbreviatingHome(path) + '.'};
}

Result<QString> copyUnderFreeName(const QString& folder, const QString& root)
{
    const StagingFolder staging(root);
    if (const Result<> copied = FileTree::copy(folder, staging.path()); !copied)
        return copied.error();

    const QString wanted = root + '/' + QDir(folder).dirName();
    QString destination = wanted;
    for (int number = 2; isOccupied(destination); ++number)
        destination = wanted + ' ' + QString::number(number);
    const Result<> moved = staging.moveTo(destination);
    return moved ? Result<QString>(destination) : moved.error();
}

Result<QString> instantiate(const QString& source, const QString& workspace, const QString& name, const Run& run)
{
    const QString destination = QDir(workspace).absoluteFilePath(name);
    if (isOccupied(destination))
        return destinationExists(destination);

    // What a killed copy left would stay there unseen.
    StagingFolder::clearUp(QDir(workspace).absolutePath());
    const StagingFolder staging(QDir(workspace).absolutePath());
    if (const Result<> copied = FileTree::instantiate(source, staging.path(), name, run); !copied)
        return copied.error();
    const Result<> moved = staging.moveTo(destination);
    return moved ? Result<QString>(destination) : moved.error();
}

/// Built-in ones first, then by name.
QList<Boilerplate> boilerplatesIn(const QString& root)
{
    QList<Boilerplate> found;
    const QDir::Filters visibleFolders = QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QString& name : QDir(root).entryList(visibleFolders, QDir::Name))
        found.append(Boilerplate::load(root + '/' + name));
    std::ranges::stable_sort(found, listsBefore);
    return found;
}

Task<> removeInBackground(QStringList paths)
{
    return inBackground([paths] { std::ranges::for_each(paths, FileTree::remove); });
}

} // namespace

BoilerplateStore::BoilerplateStore(QString root)
    : m_root(std::move(root))
{
    inBackground([root = m_root] { StagingFolder::clearUp(root); });
    seedBuiltInsIfNeeded();
    reload();
}

BoilerplateStore& BoilerplateStore::shared()
{
    static auto* store = new BoilerplateStore(AppPaths::data("Boilerplates"));
    return *store;
}

Task<> BoilerplateStore::reload()
{
    const QPointer self(this);
    const quint64 request = ++m_reloadsBegun;
    const auto read = [root = m_root] { return boilerplatesIn(root); };
    QList<Boilerplate> found = co_await inBackground(read);
    if (!self || request < m_reloadShown)
        co_return;
    m_reloadShown = request;
    publish(m_boilerplates, std::move(found));
}

void BoilerplateStore::seedBuiltInsIfNeeded()
{
    if (isOccupied(pathOf(seededMarker)))
        return;
    writeBuiltIns();
    // Without the mark, a built-in template that the user deletes comes back at the next start.
    if (QFile marker(pathOf(seededMarker)); !marker.open(QIODevice::WriteOnly))
        logLine("Boilerplates could not note that the built-in ones were written, so a deleted one will come back: "
                + marker.errorString());
}

Task<> BoilerplateStore::seedBuiltIns()
{
    writeBuiltIns();
    return reload();
}

void BoilerplateStore::writeBuiltIns() const
{
    for (const QString folderName : BuiltInBoilerplates::all) {
        if (isOccupied(pathOf(folderName)))
            continue;
        if (const Result<> seeded = seed(folderName); !seeded)
            logLine("Boilerplate seed failed for " + folderName + ": " + seeded.error().message);
    }
}

Result<> BoilerplateStore::seed(const QString& folderName) const
{
    const StagingFolder staging(m_root);
    const Result<> written = BuiltInBoilerplates::write(folderName, staging.path());
    return written ? staging.moveTo(pathOf(folderName)) : written;
}

Task<Result<std::optional<Boilerplate>>> BoilerplateStore::importTemplate(QString folder)
{
    const QPointer self(this);
    const auto copy = [folder, root = m_root] { return copyUnderFreeName(folder, root); };
    const Result<QString> imported = co_await inBackground(copy);
    if (!self)
        co_return Error::cancellation();
    if (!imported)
        co_return imported.error();

    co_await reload();
    if (!self)
        co_return Error::cancellation();
    const auto entry = std::ranges::find(std::as_const(m_boilerplates), *imported, &Boilerplate::folder);
    co_return entry != m_boilerplates.cend() ? std::optional(*entry) : std::nullopt;
}

Task<> BoilerplateStore::remove(Boilerplate boilerplate)
{
    // Hidden first, so that a half-removed template is never listed.
    const StagingFolder bin(m_root);
    const bool isHidden = bool(FileTree::move(boilerplate.folder, bin.path()));
    // What was read before the move would bring the template back.
    m_reloadShown = m_reloadsBegun + 1;
    QList<Boilerplate> rest = m_boilerplates;
    rest.removeIf([&](const Boilerplate& each) { return each.folder == boilerplate.folder; });
    publish(m_boilerplates, std::move(rest));
    reload();
    if (isHidden)
        co_await removeInBackground(QStringList(bin.path()));
}

Task<Result<QString>> BoilerplateStore::createProject(const Boilerplate& boilerplate, QString workspace,
                                                      QString projectName, const Run& run)
{
    return inBackground([=] { return instantiate(boilerplate.folder, workspace, projectName, run); });
}

} // namespace orv
