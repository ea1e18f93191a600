#include "UI/Windows/FileChooser.h"

#include "Platform/Desktop.h"
#include "UI/Appearance.h"

#include <QApplication>
#include <QFileDialog>

namespace orv {

Task<QStringList> choosePaths(FileChooser chooser, QWidget* owner)
{
    QWidget* window = owner && owner->isVisible() ? owner->window() : nullptr;
    const QString start = chooser.startFolder.isEmpty() ? QDir::homePath() : chooser.startFolder;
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

} // namespace orv
