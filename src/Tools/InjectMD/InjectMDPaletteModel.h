#pragma once

#include "Tools/InjectMD/InjectMDSettings.h"
#include "Tools/Shared/Projects/ProjectList.h"

#include <QSet>

namespace orv {

/// Which document to write and, below the "Choose Folder…" row, the recent projects to write it into.
class InjectMDPaletteModel : public Observable {
public:
    explicit InjectMDPaletteModel(const InjectMDSettings& settings);

    PaletteList<MDDocument> documentChoices{{}};
    ProjectList folders{{.leadingRows = 1}};

    /// Starts over from the default document, asking first when there are several, and scans for the folders.
    Task<> begin(const SessionSources& sources);

    [[nodiscard]] const MDDocument& chosenDocument() const { return m_chosenDocument; }
    [[nodiscard]] bool isDefault(const MDDocument& document) const;
    [[nodiscard]] bool hasSeveralDocuments() const { return m_settings.documents().size() > 1; }

    [[nodiscard]] bool isChoosingDocument() const { return m_isChoosingDocument; }
    void beginChoosingDocument();
    /// Goes on to the folders.
    void choose(const MDDocument& document);

    /// Whether the folder already has an entry of the chosen document's name. It is looked for on a pool thread, since
    /// a folder may lie on a slow or stalled disk, and counts as absent until it is found.
    [[nodiscard]] bool holdsChosenFile(const ProjectFolder& folder) const;

private:
    Task<> findChosenFiles();

    const InjectMDSettings& m_settings;
    MDDocument m_chosenDocument;
    bool m_isChoosingDocument = false;
    QSet<QString> m_holdingChosenFile; ///< Folder paths.
    LatestRequest m_finding;
};

} // namespace orv
