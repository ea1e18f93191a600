#pragma once

#include "Core/Storage/JsonFile.h"

namespace orv {

/// A file that can be written into a project.
struct MDDocument {
    QUuid id = QUuid::createUuid();
    QString fileName;
    QString text; ///< Written byte for byte.

    void fields(JsonFields& json);
    bool operator==(const MDDocument&) const = default;
};

/// The user's documents, kept in `inject-md.json`. There is always at least one.
class InjectMDSettings : public Observable {
public:
    explicit InjectMDSettings(const QString& path);
    static InjectMDSettings& shared();

    /// The built-in text for a file name such as "AGENTS.md", where there is one.
    static std::optional<QString> wellKnownTemplate(const QString& fileName);

    [[nodiscard]] const QList<MDDocument>& documents() const { return m_payload.documents; }
    [[nodiscard]] std::optional<MDDocument> document(const QUuid& id) const;
    /// A file that was edited by hand may name an id that no document has.
    [[nodiscard]] QUuid defaultDocumentID() const { return *m_payload.defaultDocumentID; }
    /// The document of that id, or else the first.
    [[nodiscard]] MDDocument defaultDocument() const;

    void setDefault(const QUuid& id);
    /// Assigns one member of a document, if there is one of that id.
    void edit(const QUuid& id, QString MDDocument::*member, const QString& value);
    /// Appends a new document and returns its id.
    QUuid add();
    /// The last document stays.
    void remove(QUuid id);

private:
    struct Payload {
        QList<MDDocument> documents;
        std::optional<QUuid> defaultDocumentID;

        void fields(JsonFields& json);
    };

    Payload load();
    void save();

    JsonFile m_file;
    Payload m_payload;
};

} // namespace orv
