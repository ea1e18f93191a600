#include "UI/FontCacheRelease.h"

#include "Support/Testing.h"
#include "UI/Theme.h"

#include <QAbstractEventDispatcher>
#include <QLabel>
#include <QVBoxLayout>
#include <QtGui/private/qfont_p.h>

namespace orv {
namespace {

bool fontCacheSweeps()
{
    return !QAbstractEventDispatcher::instance()->registeredTimers(QFontCache::instance()).isEmpty();
}

/// A window with text in more sizes and weights than the font cache keeps without sweeping.
std::unique_ptr<QWidget> windowOfManyFonts()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    for (int size = 9; size < 30; ++size) {
        for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold}) {
            auto* label = new QLabel("Ask AI anything… ↩");
            label->setFont(Theme::font(size, weight));
            layout->addWidget(label);
        }
    }
    return window;
}

TEST(FontCacheRelease, LeavesNoSweepingOnceEveryWindowIsHidden)
{
    FontCacheRelease::install();
    const std::unique_ptr<QWidget> window = windowOfManyFonts();
    const std::unique_ptr<QWidget> other = windowOfManyFonts();
    window->show();
    other->show();
    const QImage before = window->grab().toImage();
    ASSERT_TRUE(fontCacheSweeps()) << "The fonts stay below the cache's floor, so the test shows nothing.";

    other->hide();
    window->hide();
    EXPECT_TRUE(QTest::qWaitFor([] { return !fontCacheSweeps(); }));

    // The fonts that the window holds load their engines again, and it looks as it did.
    window->show();
    EXPECT_EQ(window->grab().toImage(), before);
}

} // namespace
} // namespace orv
