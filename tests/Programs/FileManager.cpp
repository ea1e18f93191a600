#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <csignal>
#include <cstdio>

namespace {

/// Its data, unless it hangs as soon as the target asks for it, as a program that froze after the drop would.
class Payload : public QMimeData {
public:
    bool freezes = false;

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        if (freezes) {
            std::puts("frozen");
            std::raise(SIGSTOP);
        }
        return QMimeData::retrieveData(format, type);
    }
};

/// A window from which the paths or addresses on the command line can be dragged. It prints how each drag ended.
class FileManager : public QWidget {
    void mousePressEvent(QMouseEvent*) override {}

    void mouseMoveEvent(QMouseEvent*) override
    {
        QList<QUrl> urls;
        auto* data = new Payload;
        for (const QString& item : QApplication::arguments().mid(2)) {
            if (item.startsWith("--text="))
                data->setText(item.sliced(7));
            else if (item == "--freeze")
                data->freezes = true;
            else
                urls.append(item.startsWith('/') ? QUrl::fromLocalFile(item) : QUrl(item));
        }
        if (!urls.isEmpty())
            data->setUrls(urls);

        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        QObject::connect(drag, &QDrag::actionChanged, drag, [](Qt::DropAction action) {
            if (action != Qt::IgnoreAction)
                std::puts("welcome");
        });
        // The target fetches the data after `exec` has returned, and Qt keeps the drag until then.
        QObject::connect(drag, &QObject::destroyed, this, [] { std::puts("over"); });
        // Like a real one, it would rather move the files: a target that lets it has lost them.
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::puts(action == Qt::CopyAction       ? "ended: copied"
                      : action == Qt::MoveAction ? "ended: moved"
                                                 : "ended: refused");
    }
};

} // namespace

// file-manager TITLE ITEM... [--text=TEXT] [--freeze]
int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QApplication application(argc, argv);
    FileManager window;
    window.setWindowTitle(QApplication::arguments().value(1));
    window.setGeometry(20, 60, 120, 80);
    window.show();
    return QApplication::exec();
}
