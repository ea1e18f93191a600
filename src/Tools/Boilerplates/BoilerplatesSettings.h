#pragma once

#include "Core/Storage/JsonFile.h"

#include <QDir>

namespace orv {

struct BoilerplatesOptions {
    /// Where new projects are created. A tilde that was written into the file by hand stays.
    QString workspacePath = QDir::home().filePath("Workspace");
    std::optional<QString> lastUsedTemplateID;

    void fields(JsonFields& json)
    {
        json.required("workspacePath", workspacePath);
        json.optional("lastUsedTemplateID", lastUsedTemplateID);
    }
};

/// The settings of Boilerplates. They are written once on creation, so that there is always a file to edit.
class BoilerplatesSettings : public Stored<BoilerplatesOptions> {
public:
    explicit BoilerplatesSettings(QString path);
    static BoilerplatesSettings& shared();
};

} // namespace orv
