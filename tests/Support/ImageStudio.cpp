#include "Support/ImageStudio.h"

namespace orv {

ImageStudio::ImageStudio(VirtualDesktop& desktop, OrvApp& app, const QByteArray& picture)
    : m_desktop(desktop)
    , m_app(app)
{
    app.environment.insert(server.settings());
    server.answer(endpoint, success());
    server.answer(picturePath, {.body = picture});
}

CannedReply ImageStudio::success() const
{
    return CannedReply::json({{"ok", true}, {"url", QString(link())}, {"expiresAt", "2031-03-01T12:00:00Z"}});
}

void ImageStudio::open()
{
    m_desktop.press("ctrl+alt+g");
    m_desktop.waitForWindow(title);
}

void ImageStudio::compose()
{
    open();
    m_desktop.press("Return");
    m_app.find("Describe the image to create…");
}

void ImageStudio::submit(const QString& prompt)
{
    m_desktop.type(prompt);
    m_desktop.press("Return");
}

} // namespace orv
