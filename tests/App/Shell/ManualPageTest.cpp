#include "App/AllTools.h"

#include "Support/Fakes.h"
#include "Support/Testing.h"

#include <QFile>

namespace orv {
namespace {

QString manualPage()
{
    QFile page(PACKAGING_FOLDER "/orv.1.in");
    return page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
}

TEST(ManualPage, ListsEveryIdThatPressTakes)
{
    const QString page = manualPage();
    ASSERT_FALSE(page.isEmpty());
    // The application's own shortcuts, and then every tool's.
    QStringList ids{"launcher", "settings", "tools", "shortcuts"};
    for (const Tool* tool : makeAllTools()) {
        ids.append(tool->id());
        delete tool;
    }
    const QString section = page.section("\n.SH PRESS IDS\n", 1).section("\n.SH ", 0, 0);
    for (const QString& id : ids)
        EXPECT_TRUE(section.contains("\n.B " + id + '\n')) << id.toStdString();
    EXPECT_EQ(section.count("\n.B "), ids.size()) << "It lists an id that is no more.";
}

} // namespace
} // namespace orv
