#include "Tools/InjectMD/InjectMDSettings.h"

#include "Base/AppPaths.h"
#include "Core/Storage/Files.h"

namespace orv {
namespace {

/// In the order in which they seed the list. Their texts are in resources/inject-md/.
constexpr const char* builtInNames[] = {"AGENTS.md", "CLAUDE.md", "BOOTSTRAP.md", "SOUL.md", "BACKLOG.md"};

/// The file as it was when it held a single document.
struct LegacyPayload {
    QString fileName;
    QString text;

    void fields(JsonFields& json)
    {
        json.required("fileName", fileName);
        json.required("template", text);
    }
};

QList<MDDocument> seedDocuments()
{
    QList<MDDocument> documents;
    for (const char* name : builtInNames)
        documents.append({.fileName = name, .text = *InjectMDSettings::wellKnownTemplate(name)});
    return documents;
}

/// Puts the old document in the place of the built-in one of its name, or else in front, and returns its id.
QUuid migrate(const LegacyPayload& legacy, QList<MDDocument>& documents)
{
    auto document = std::ranges::find(documents, legacy.fileName, &MDDocument::fileName);
    if (document == documents.end())
        document = documents.insert(documents.cbegin(), {.fileName = legacy.fileName});
    document->text = legacy.text;
    return document->id;
}

} // namespace

void MDDocument::fields(JsonFields& json)
{
    json.required("id", id);
    json.required("fileName", fileName);
    json.required("template", text);
}

void InjectMDSettings::Payload::fields(JsonFields& json)
{
    json.required("documents", documents);
    json.optional("defaultDocumentID", defaultDocumentID);
}

InjectMDSettings::InjectMDSettings(const QString& path)
    : m_file(path, "InjectMDSettings", JsonFormat::Pretty)
    , m_payload(load())
{
    save();
}

InjectMDSettings& InjectMDSettings::shared()
{
    static auto* settings = new InjectMDSettings(AppPaths::data("inject-md.json"));
    return *settings;
}

std::optional<QString> InjectMDSettings::wellKnownTemplate(const QString& fileName)
{
    if (std::ranges::find(builtInNames, fileName) == std::end(builtInNames))
        return std::nullopt;
    // A resource ends in a line feed, as every file of the repository does; the text does not.
    return QString::fromUtf8(*readRegularFile(":/inject-md/" + fileName + ".txt")).chopped(1);
}

std::optional<MDDocument> InjectMDSettings::document(const QUuid& id) const
{
    const auto found = std::ranges::find(documents(), id, &MDDocument::id);
    return found == documents().end() ? std::nullopt : std::optional(*found);
}

MDDocument InjectMDSettings::defaultDocument() const
{
    return document(defaultDocumentID()).value_or(documents().first());
}

void InjectMDSettings::setDefault(const QUuid& id)
{
    m_payload.defaultDocumentID = id;
    save();
}

void InjectMDSettings::edit(const QUuid& id, QString MDDocument::*member, const QString& value)
{
    const auto document = std::ranges::find(m_payload.documents, id, &MDDocument::id);
    if (document == m_payload.documents.end())
        return;
    (*document).*member = value;
    save();
}

QUuid InjectMDSettings::add()
{
    const MDDocument document{.fileName = "NEW.md", .text = "# NEW.md\n\n"};
    m_payload.documents.append(document);
    save();
    return document.id;
}

void InjectMDSettings::remove(QUuid id)
{
    QList<MDDocument> rest = documents();
    rest.removeIf([&](const MDDocument& document) { return document.id == id; });
    if (rest.isEmpty())
        return;
    if (id == defaultDocumentID()) {
        const auto usual = std::ranges::find(rest, builtInNames[0], &MDDocument::fileName);
        m_payload.defaultDocumentID = usual == rest.end() ? rest.first().id : usual->id;
    }
    m_payload.documents = rest;
    save();
}

InjectMDSettings::Payload InjectMDSettings::load()
{
    // The current form is tried last: the last attempt decides whether the file is kept as a backup.
    const std::optional<LegacyPayload> legacy = m_file.load<LegacyPayload>();
    Payload payload = m_file.load<Payload>().value_or(Payload{});
    if (payload.documents.isEmpty()) {
        payload = {.documents = seedDocuments()};
        if (legacy)
            payload.defaultDocumentID = migrate(*legacy, payload.documents);
    }
    if (!payload.defaultDocumentID)
        payload.defaultDocumentID = payload.documents.first().id;
    return payload;
}

void InjectMDSettings::save()
{
    m_file.save(m_payload);
    Q_EMIT changed();
}

} // namespace orv
