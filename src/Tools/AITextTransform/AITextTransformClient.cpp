#include "Tools/AITextTransform/AITextTransformClient.h"

#include "Core/Service/ReplyReader.h"

namespace orv {

namespace {

QJsonObject bodyOf(const TextTransform& request)
{
    using enum TextTransformMode;
    const QMap<TextTransformMode, QString> actions{
        {Improve, "improve"}, {EnhancePrompt, "enhance-prompt"}, {Shorten, "shorten"}, {FixGrammar, "fix-grammar"}};

    QJsonObject body{{"text", request.text}};
    if (actions.contains(request.mode))
        body.insert("action", actions.value(request.mode));
    else if (request.instruction)
        body.insert("instruction", *request.instruction);
    return body;
}

/// A reply is outside input that may end up in a terminal, where a control character is a command.
QString withoutControlCharacters(QString text)
{
    return text.removeIf([](QChar c) { return c.category() == QChar::Other_Control && c != '\n' && c != '\t'; });
}

bool leavesText(const QString& text)
{
    return !withoutControlCharacters(text).isEmpty();
}

} // namespace

Task<Result<QString>> AITextTransformClient::transform(Service& service, TextTransform request, Run run)
{
    const ReplyReader reader{.subject = "text",
                             .keys = {"text", "result", "output"},
                             .acceptsMember = leavesText,
                             .acceptsPlainText = leavesText};
    const ServiceCall call{.endpoint = UplinkSecrets::textEndpoint, .body = HttpBody::json(bodyOf(request))};
    const Result<QString> text = reader.read(co_await service.call(call, run));
    co_return text ? withoutControlCharacters(*text) : text;
}

} // namespace orv
