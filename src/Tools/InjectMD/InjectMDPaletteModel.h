#pragma once

#include "Tools/InjectMD/InjectMDSettings.h"
#include "Tools/Shared/Projects/ProjectList.h"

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

private:
    const InjectMDSettings& m_settings;
    MDDocument m_chosenDocument;
    bool m_isChoosingDocument = false;
};

} // namespace orv
