#include "Tools/Shared/Sessions/SessionParsers.h"

#include "Core/Text/Strings.h"
#include "Tools/Shared/Sessions/SessionLog.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace orv {
namespace {

using Text = std::optional<QString>;

constexpr qsizetype longestPrompt = 160;
constexpr qsizetype longestShortPrompt = 3;

SessionLog::Search stopWhen(bool isDone)
{
    return isDone ? SessionLog::Search::Stop : SessionLog::Search::Continue;
}

/// Searching a line's bytes costs a fraction of parsing it, so only lines that hold a marker are parsed.
bool has(std::string_view line, std::string_view marker)
{
    return ::memmem(line.data(), line.size(), marker.data(), marker.size()) != nullptr;
}

/// Undefined unless the line is one JSON object.
QJsonValue parsed(std::string_view line)
{
    const auto bytes = QByteArray::fromRawData(line.data(), qsizetype(line.size()));
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::IllegalUTF8String)
        document = QJsonDocument::fromJson(QString::fromUtf8(bytes).toUtf8());
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(QJsonValue::Undefined);
}

Text text(const QJsonValue& value)
{
    return value.isString() ? Text(value.toString()) : std::nullopt;
}

/// A message's content is its text, or a list of parts of which the first "text" one counts.
Text messageText(const QJsonValue& message)
{
    const QJsonValue content = message["content"];
    if (!content.isArray())
        return text(content);

    const QJsonArray parts = content.toArray();
    if (!std::all_of(parts.begin(), parts.end(), [](const QJsonValue& part) { return part.isObject(); }))
        return std::nullopt;
    for (const QJsonValue part : parts) {
        if (part["type"] == "text")
            return text(part["text"]);
    }
    return std::nullopt;
}

/// One short line. Nothing for what an agent wrote in the user's name.
Text cleanPrompt(const Text& prompt)
{
    const QString line = prompt.value_or(QString()).simplified();
    if (line.isEmpty() || line.startsWith('<') || line.startsWith("Caveat:"))
        return std::nullopt;
    return firstCharacters(line, longestPrompt);
}

Text claudePrompt(std::string_view line)
{
    if (!has(line, R"("type":"user")") || has(line, R"("toolUseResult")") || has(line, R"("isSidechain":true)"))
        return std::nullopt;
    return cleanPrompt(messageText(parsed(line)["message"]));
}

/// The newest title that Claude Code made up; else the first prompt; else the newest prompt that it noted.
Text claudeTitle(const SessionLog& log, Text prompt)
{
    Text aiTitle;
    log.visitTail([&](std::string_view line) {
        if (has(line, R"("type":"ai-title")"))
            aiTitle = text(parsed(line)["aiTitle"]);
        if (!prompt && has(line, R"("type":"last-prompt")"))
            prompt = cleanPrompt(text(parsed(line)["lastPrompt"]));
        return stopWhen(aiTitle.has_value());
    });
    return aiTitle ? aiTitle : prompt;
}

/// Older versions of Codex log a prompt as a "user_message" event, newer ones as a completed "UserMessage" item.
Text codexPrompt(std::string_view line)
{
    if (!has(line, R"("user_message")") && !has(line, R"("UserMessage")"))
        return std::nullopt;
    const QJsonValue payload = parsed(line)["payload"];
    if (payload["type"] == "user_message")
        return cleanPrompt(text(payload["message"]));
    if (payload["type"] == "item_completed" && payload["item"]["type"] == "UserMessage")
        return cleanPrompt(messageText(payload["item"]));
    return std::nullopt;
}

} // namespace

std::optional<KavoSession> parseClaude(const std::string& path, const QDateTime& modified)
{
    const SessionLog log(path);
    Text folder;
    Text branch;
    Text firstPrompt;
    log.visitHead([&](std::string_view line) {
        if (!folder && has(line, R"("cwd":)")) {
            if (const QJsonValue entry = parsed(line); entry.isObject()) {
                folder = text(entry["cwd"]);
                branch = text(entry["gitBranch"]);
            }
        }
        if (!firstPrompt)
            firstPrompt = claudePrompt(line);
        return stopWhen(folder && firstPrompt);
    });

    const Text title = claudeTitle(log, firstPrompt);
    if (!title)
        return std::nullopt;
    return KavoSession{
        .id = QFileInfo(QString::fromStdString(path)).completeBaseName(),
        .agent = SessionAgent::Claude,
        .title = *title,
        .cwd = folder.value_or(QString()),
        .gitBranch = branch,
        .lastActivity = modified,
    };
}

std::optional<KavoSession> parseCodex(const std::string& path, const QDateTime& modified)
{
    QJsonValue meta;
    Text id;
    Text title;
    Text shortTitle;
    SessionLog(path).visitHead([&](std::string_view line) {
        if (!id && has(line, R"("session_meta")")) {
            meta = parsed(line)["payload"];
            id = text(meta["id"]);
        }
        if (const Text prompt = title ? std::nullopt : codexPrompt(line)) {
            if (characterCount(*prompt) > longestShortPrompt)
                title = prompt;
            else if (!shortTitle)
                shortTitle = prompt;
        }
        return stopWhen(id && title);
    });

    if (!id || !(title || shortTitle))
        return std::nullopt;
    return KavoSession{
        .id = *id,
        .agent = SessionAgent::Codex,
        .title = title ? *title : *shortTitle,
        .cwd = meta["cwd"].toString(),
        .gitBranch = text(meta["git"]["branch"]),
        .lastActivity = modified,
    };
}

} // namespace orv
