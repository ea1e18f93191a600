#include "Support/Desktop/Editor.h"

namespace orv {

Editor::Editor(VirtualDesktop& desktop, const QByteArray& text)
    : m_desktop(desktop)
    , m_path(desktop.home("notes.txt"))
{
    writeFile(m_path, text);
    m_process = &desktop.start({"env", "GSETTINGS_BACKEND=memory", "mousepad", "--disable-server", m_path});
    waitForFocus();
}

void Editor::waitForFocus()
{
    waitUntil("the editor has the keyboard", [this] {
        return std::ranges::any_of(m_desktop.display().windows(), [this](const XWindow& window) {
            return window.process == m_process->id() && window.hasFocus && window.title.contains("notes.txt");
        });
    });
}

testing::AssertionResult Editor::holds(const QByteArray& text)
{
    waitForFocus();
    m_desktop.press("ctrl+s");
    return comesTrue([&] { return contentsOf(m_path) == text; },
                     [&] { return QString("the editor holds \"%1\"").arg(QString(contentsOf(m_path))); });
}

} // namespace orv
