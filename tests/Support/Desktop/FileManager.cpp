#include "Support/Desktop/FileManager.h"

#include <QCoreApplication>

#include <csignal>

namespace orv {
namespace {

QString nextTitle()
{
    static int count = 0;
    return QString("Files %1").arg(++count);
}

} // namespace

FileManager::FileManager(VirtualDesktop& desktop, const QStringList& items)
    : m_desktop(desktop)
    , m_title(nextTitle())
    , m_process(desktop.sandbox(),
                QStringList{QCoreApplication::applicationDirPath() + "/file-manager", m_title} + items,
                desktop.environment)
{
    m_desktop.waitForWindow(m_title);
}

void FileManager::dragTo(QPoint target)
{
    m_target = target;
    m_outputBeforeDrag = m_process.output().size();
    m_desktop.moveTo(m_desktop.window(m_title).value().area.center());
    m_desktop.mouseDown();
    m_desktop.glideTo(target);
}

void FileManager::waitForWelcome()
{
    // Only a moving pointer makes the two programs talk, and on a busy machine the drag may begin late.
    int wobble = 0;
    waitUntil("the drag is welcome", [&] {
        m_desktop.moveTo(m_target + QPoint(++wobble % 2, 0));
        return m_process.output().sliced(m_outputBeforeDrag).contains("welcome");
    });
}

void FileManager::drop()
{
    waitForWelcome();
    if (const QByteArray outcome = letGo(); !outcome.contains("ended: copied"))
        abandon("The drop was not taken as a copy: " + outcome);
}

void FileManager::dropAndFreeze()
{
    waitForWelcome();
    m_desktop.mouseUp();
    waitUntil("the target asks for the data",
              [&] { return m_process.output().sliced(m_outputBeforeDrag).contains("frozen"); });
}

QByteArray FileManager::thaw()
{
    m_process.signal(SIGCONT);
    waitUntil("the drag ends", [&] { return m_process.output().sliced(m_outputBeforeDrag).contains("over"); });
    return m_process.output().sliced(m_outputBeforeDrag);
}

bool FileManager::dropIsRefused()
{
    return letGo().contains("ended: refused");
}

QByteArray FileManager::letGo()
{
    m_desktop.mouseUp();
    waitUntil("the drag ends", [&] { return m_process.output().sliced(m_outputBeforeDrag).contains("over"); });
    return m_process.output().sliced(m_outputBeforeDrag);
}

} // namespace orv
