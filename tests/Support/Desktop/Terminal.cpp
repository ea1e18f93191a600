#include "Support/Desktop/Terminal.h"

namespace orv {

Terminal::Terminal(VirtualDesktop& desktop)
    : Terminal(desktop, "stty -icanon -isig -iexten -ixon -echo; exec cat >\"$1\"")
{
    waitUntil("the terminal records", [this] { return QFile::exists(m_record); });
}

Terminal::Terminal(VirtualDesktop& desktop, const QString& script)
    : m_desktop(desktop)
{
    static int count = 0;
    m_title = QString("Terminal %1").arg(++count);
    m_record = desktop.sandbox().path(m_title);

    const QStringList command{"xterm", "-u8", "-T", m_title, "-geometry", "80x24+20+20",
                              "-e",    "sh",  "-c", script,  "sh",        m_record};
    m_process.emplace(desktop.sandbox(), command, desktop.environment);
    // On a busy machine xterm can take long to show its window: a failure tells that apart from one that has no focus.
    const auto shows = [this] { return m_desktop.window(m_title).has_value(); };
    if (!eventually([&] { return shows() || !m_process->isRunning(); }, patience) || !shows())
        abandon(QString("xterm %1 no window \"%2\": %3")
                    .arg(m_process->isRunning() ? "still shows" : "ended with", m_title, m_process->errors()));
    focus();
}

QString Terminal::received() const
{
    return QString::fromUtf8(contentsOf(m_record));
}

testing::AssertionResult Terminal::receives(const QString& text) const
{
    return comesTrue([&] { return received() == text; },
                     [&] { return QString("the terminal received \"%1\"").arg(received()); });
}

} // namespace orv
