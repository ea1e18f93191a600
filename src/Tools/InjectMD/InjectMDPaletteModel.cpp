#include "Tools/InjectMD/InjectMDPaletteModel.h"

#include "Tools/InjectMD/InjectionTarget.h"

namespace orv {

InjectMDPaletteModel::InjectMDPaletteModel(const InjectMDSettings& settings)
    : m_settings(settings)
{
}

Task<> InjectMDPaletteModel::begin(const SessionSources& sources)
{
    choose(m_settings.defaultDocument());
    if (hasSeveralDocuments())
        beginChoosingDocument();
    co_await folders.scan(sources);
    co_await findChosenFiles();
}

bool InjectMDPaletteModel::holdsChosenFile(const ProjectFolder& folder) const
{
    return m_holdingChosenFile.contains(folder.path);
}

Task<> InjectMDPaletteModel::findChosenFiles()
{
    const Run run = m_finding.begin();
    publish(m_holdingChosenFile, QSet<QString>());
    const auto find = [paths = folders.all(), fileName = m_chosenDocument.fileName] {
        QSet<QString> holding;
        for (const ProjectFolder& folder : paths) {
            if (InjectionTarget(folder.path, fileName).exists())
                holding.insert(folder.path);
        }
        return holding;
    };
    QSet<QString> holding = co_await inBackground(find);
    if (!run.cancelled())
        publish(m_holdingChosenFile, std::move(holding));
}

bool InjectMDPaletteModel::isDefault(const MDDocument& document) const
{
    return document.id == m_settings.defaultDocument().id;
}

void InjectMDPaletteModel::beginChoosingDocument()
{
    const QList<MDDocument>& documents = m_settings.documents();
    const auto chosen = std::ranges::find(documents, m_chosenDocument.fileName, &MDDocument::fileName);
    documentChoices.reset(documents);
    documentChoices.select(static_cast<int>(chosen == documents.end() ? documents.indexOf(m_settings.defaultDocument())
                                                                      : chosen - documents.begin()));
    publish(m_isChoosingDocument, true);
}

void InjectMDPaletteModel::choose(const MDDocument& document)
{
    m_chosenDocument = document;
    m_isChoosingDocument = false;
    Q_EMIT changed();
    findChosenFiles();
}

} // namespace orv
