#include "Tools/InjectMD/InjectMDPaletteModel.h"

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
    return folders.scan(sources);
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
}

} // namespace orv
