#include "Core/Service/ReplyReader.h"

#include "Core/Storage/Json.h"

namespace orv {

Result<QString> ReplyReader::read(const Result<HttpReply>& reply) const
{
    if (!reply)
        return reply.error();

    const QJsonValue json = parseJson(reply->body);
    QStringList candidates;
    if (json.isObject()) {
        for (const QString& key : keys)
            candidates.append(json[key].toString());
        candidates.append(json["data"][keys.first()].toString());
    } else {
        candidates.append(reply->text().trimmed());
    }

    const Check accepts = json.isObject() ? acceptsMember : acceptsPlainText;
    for (const QString& text : candidates) {
        if (!text.isEmpty() && (!accepts || accepts(text)))
            return text;
    }
    return Error{QString("No %1 in response: %2").arg(subject, reply->excerpt())};
}

} // namespace orv
