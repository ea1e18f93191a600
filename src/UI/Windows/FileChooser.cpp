#include "UI/Windows/FileChooser.h"

#include "Platform/Desktop.h"
#include "UI/Appearance.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QSettings>
#include <QTreeView>

namespace orv {
namespace {

/// Each chooser, known by its title, opens where its last choice was made.
QString rememberedKey(const FileChooser& chooser)
{
    return "fileChooser/lastFolder/" + chooser.title;
}

QString startFolderOf(const FileChooser& chooser)
{
    if (!chooser.startFolder.isEmpty())
        return chooser.startFolder;
    const QString remembered = QSettings("Orv", "Orv").value(rememberedKey(chooser)).toString();
    return !remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : QDir::homePath();
}

void remember(const FileChooser& chooser, const QStringList& chosen)
{
    if (!chosen.isEmpty())
        QSettings("Orv", "Orv").setValue(rememberedKey(chooser), QFileInfo(chosen.first()).absolutePath());
}

FilePicker::Request requestOf(const FileChooser& chooser, const QWidget* window, const QString& start)
{
    using Kind = FilePicker::Request::Kind;
    FilePicker::Request request{
        .kind = chooser.kind == FileChooser::Kind::Folder ? Kind::Folder
            : chooser.kind == FileChooser::Kind::Files    ? Kind::Files
                                                          : Kind::File,
        .title = chooser.title,
        .acceptLabel = chooser.prompt,
        .startFolder = start,
        .parentWindow = window ? window->winId() : 0,
    };
    // "Images (*.png *.jpg)"
    if (const qsizetype open = chooser.filter.indexOf(" ("); open > 0 && chooser.filter.endsWith(')')) {
        request.filterName = chooser.filter.left(open);
        request.patterns = chooser.filter.mid(open + 2).chopped(1).split(' ', Qt::SkipEmptyParts);
    }
    return request;
}

/// Qt's own, where the desktop has none. Its columns would keep their widths in characters of another font, and cut
/// sizes, types and dates: the name takes the room that the others leave.
Task<QStringList> chooseInQt(const FileChooser& chooser, QWidget* window, const QString& start)
{
    auto* dialog = new QFileDialog(window, chooser.title, start, chooser.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    switch (chooser.kind) {
    case FileChooser::Kind::File: dialog->setFileMode(QFileDialog::ExistingFile); break;
    case FileChooser::Kind::Files: dialog->setFileMode(QFileDialog::ExistingFiles); break;
    case FileChooser::Kind::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    if (!chooser.prompt.isEmpty())
        dialog->setLabelText(QFileDialog::Accept, chooser.prompt);
    if (auto* details = dialog->findChild<QTreeView*>()) {
        QHeaderView& header = *details->header();
        header.setStretchLastSection(false);
        header.setSectionResizeMode(QHeaderView::ResizeToContents);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
    }

    const Deferred<QStringList> answer;
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [answer](const QStringList& paths) { answer.resolve(paths); });
    QObject::connect(dialog, &QObject::destroyed, qApp, [answer] { answer.resolve({}); });
    dialog->resize(760, 480);
    dialog->open();
    if (QWindow* handle = dialog->windowHandle(); handle && handle->isVisible()) {
        dressFrame(*handle);
        Desktop::shared().windows->takeFocus(*handle);
    }
    co_return co_await answer.result();
}

} // namespace

Task<QStringList> choosePaths(FileChooser chooser, QWidget* owner)
{
    const QPointer<QWidget> window = owner && owner->isVisible() ? owner->window() : nullptr;
    const QString start = startFolderOf(chooser);
    const Result<QStringList> desktops = co_await Desktop::shared().files->choose(requestOf(chooser, window, start));
    QStringList chosen;
    if (desktops)
        chosen = *desktops;
    else
        chosen = co_await chooseInQt(chooser, window, start);
    remember(chooser, chosen);
    co_return chosen;
}

} // namespace orv
