#include "Tools/Shared/Conversation/QuestionClient.h"

#include "Core/Service/Multipart.h"
#include "Core/Service/ReplyReader.h"

namespace orv {

namespace {

ServiceCall callWithoutImages(const Question& question)
{
    QJsonObject body{{"question", question.text}};
    if (!question.history.isEmpty())
        body.insert("history", AskExchange::history(question.history));
    return {.endpoint = UplinkSecrets::questionEndpoint, .body = HttpBody::json(body)};
}

ServiceCall callWithImages(const Question& question)
{
    Multipart form;
    form.field("question", question.text);
    if (const std::optional<QString> history = AskExchange::historyJSON(question.history))
        form.field("history", *history);
    form.file("file", question.images.first()).files("files", question.images.mid(1));
    return {.endpoint = UplinkSecrets::imageQuestionEndpoint, .body = form.body(), .timeout = 90s};
}

} // namespace

Task<Result<QString>> QuestionClient::ask(Service& service, Question question, Run run)
{
    const ReplyReader reader{.subject = "answer", .keys = {"answer", "text", "result", "response"}};
    const ServiceCall call = question.images.isEmpty() ? callWithoutImages(question) : callWithImages(question);
    co_return reader.read(co_await service.call(call, run));
}

} // namespace orv
