#include "Tools/InjectMD/InjectMDSettings.h"

#include "Support/Testing.h"

namespace orv {
namespace {

struct InjectMDDocuments : testing::Test {
    const QString path = QDir::home().filePath("inject-md.json");
};

QString names(const InjectMDSettings& settings)
{
    QStringList names;
    for (const MDDocument& document : settings.documents())
        names.append(document.fileName.chopped(3) + (document.id == settings.defaultDocumentID() ? "*" : ""));
    return names.join(' ');
}

TEST_F(InjectMDDocuments, StartAsTheFiveBuiltInsAndKeepTheirEdits)
{
    QList<MDDocument> edited;
    {
        InjectMDSettings settings(path);
        QList<qsizetype> sizes;
        for (const MDDocument& document : settings.documents())
            sizes.append(document.text.toUtf8().size());
        EXPECT_THAT(sizes, testing::ElementsAre(395, 305, 281, 264, 268));
        EXPECT_TRUE(contentsOf(path).contains("defaultDocumentID"));

        const QUuid added = settings.add();
        settings.edit(added, &MDDocument::text, "é\r\n");
        settings.setDefault(added);
        edited = settings.documents();
    }
    const InjectMDSettings reloaded(path);
    EXPECT_EQ(reloaded.documents(), edited);
    EXPECT_EQ(names(reloaded), "AGENTS CLAUDE BOOTSTRAP SOUL BACKLOG NEW*");
    EXPECT_FALSE(QFile::exists(path + ".bak"));
}

TEST_F(InjectMDDocuments, TakeOverTheSingleDocumentOfAnOlderFile)
{
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"fileName":"CLAUDE.md","template":"mine"})", "AGENTS CLAUDE* BOOTSTRAP SOUL BACKLOG"},
        {R"({"fileName":"agents.md","template":"mine","documents":[]})",
         "agents* AGENTS CLAUDE BOOTSTRAP SOUL BACKLOG"},
    };
    for (const auto& [file, expected] : cases) {
        writeFile(path, file);
        const InjectMDSettings settings(path);
        EXPECT_EQ(names(settings), expected);
        EXPECT_EQ(settings.defaultDocument().text, "mine");
    }
}

TEST_F(InjectMDDocuments, KeepAnUnreadableFileAsABackup)
{
    const QByteArray broken = R"({"documents":[{"id":"no uuid","fileName":"A.md","template":"hours of work"}]})";
    writeFile(path, broken);

    EXPECT_EQ(names(InjectMDSettings(path)), "AGENTS* CLAUDE BOOTSTRAP SOUL BACKLOG");
    EXPECT_EQ(contentsOf(path + ".bak"), broken);
}

TEST_F(InjectMDDocuments, AlwaysLeaveADocumentAndADefault)
{
    InjectMDSettings settings(path);
    const QList<MDDocument> seeds = settings.documents();
    settings.edit(seeds[0].id, &MDDocument::fileName, "FIRST.md");
    settings.edit(seeds[3].id, &MDDocument::fileName, "AGENTS.md");
    settings.setDefault(seeds[1].id);

    settings.remove(seeds[1].id);
    EXPECT_EQ(names(settings), "FIRST BOOTSTRAP AGENTS* BACKLOG");
    settings.remove(seeds[3].id);
    EXPECT_EQ(names(settings), "FIRST* BOOTSTRAP BACKLOG");
    for (const MDDocument& document : seeds)
        settings.remove(document.id);
    EXPECT_EQ(names(settings), "BACKLOG*");

    settings.setDefault(QUuid::createUuid());
    EXPECT_EQ(settings.defaultDocument(), seeds[4]);
}

} // namespace
} // namespace orv
