#include "UI/FontCacheRelease.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBackingStore>
#include <QWidget>
#include <QtGui/private/qfont_p.h>

#include <malloc.h>

namespace orv {

FontCacheRelease::FontCacheRelease()
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(std::chrono::seconds(1));
    connect(&m_delay, &QTimer::timeout, this, &FontCacheRelease::releaseIfIdle);
}

void FontCacheRelease::install()
{
    static auto* release = new FontCacheRelease;
    qApp->installEventFilter(release);
}

bool FontCacheRelease::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        m_delay.start();
    return false;
}

void FontCacheRelease::releaseIfIdle()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::ranges::any_of(windows, [](const QWidget* window) { return window->isVisible(); }))
        return;
    // Below its floor the cache has no timer, and keeping it spares the next window its loading.
    if (!QAbstractEventDispatcher::instance()->registeredTimers(QFontCache::instance()).isEmpty()) {
        // The cache of this thread is deleted with its timer. Fonts in use notice that their engines came from
        // another cache and load new ones when they are next drawn.
        QFontCache::cleanup();
    }
    // A hidden window keeps the shared memory that it was last painted into. The next painting makes it anew at the
    // window's size, and paints the whole window into it, as it does after a resize.
    for (QWidget* window : windows) {
        if (QBackingStore* store = window->backingStore(); store && store->size().width() > 1)
            store->resize({1, 1});
    }
    // What the windows built and dropped (glyphs, decoded thumbnails, a list's rows) left free holes all through the
    // heap, and the allocator gives back on its own only what lies at the heap's top.
    malloc_trim(0);
}

} // namespace orv
