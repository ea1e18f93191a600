#include "App/DataFolderMigration.h"

#include <QDir>

namespace orv {

void moveOlderDataFolder(const QString& dataHome)
{
    QDir folder(dataHome);
    if (folder.exists("Orv"))
        return;
    for (const char* older : {"ZadoVozirForMac", "Trellkit"}) {
        if (folder.exists(older)) {
            folder.rename(older, "Orv");
            return;
        }
    }
}

} // namespace orv
