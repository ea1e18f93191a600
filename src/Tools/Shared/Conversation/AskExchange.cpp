#include "Tools/Shared/Conversation/AskExchange.h"

#include "Core/Storage/Json.h"

namespace orv {

QJsonArray AskExchange::history(const QList<AskExchange>& exchanges)
{
    QJsonArray array;
    for (const AskExchange& exchange : exchanges)
        array.append(QJsonObject{{"question", exchange.question}, {"answer", exchange.answer}});
    return array;
}

std::optional<QString> AskExchange::historyJSON(const QList<AskExchange>& exchanges)
{
    if (exchanges.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(printJson(history(exchanges)));
}

} // namespace orv
