#include "Support/AgentLogs.h"

#include "Core/Storage/Json.h"
#include "Support/Testing.h"

namespace orv {
namespace {

QByteArray line(const QJsonObject& entry)
{
    return printJson(entry) + '\n';
}

} // namespace

AgentLogs::AgentLogs(QString home)
    : m_home(std::move(home))
{
}

QString AgentLogs::claude(const Session& session) const
{
    const QJsonObject prompt{
        {"type", "user"},
        {"cwd", session.cwd},
        {"gitBranch", session.branch},
        {"message", QJsonObject{{"content", session.title}}},
    };
    return write(".claude/projects/project/" + session.id + ".jsonl", line(prompt) + filler(), session.modified);
}

QString AgentLogs::codex(const Session& session) const
{
    const QJsonObject meta{{"id", session.id}, {"cwd", session.cwd}, {"git", QJsonObject{{"branch", session.branch}}}};
    const QJsonObject prompt{{"type", "user_message"}, {"message", session.title}};
    return write(".codex/sessions/2026/01/31/rollout-" + session.id.toUtf8().toHex() + ".jsonl",
                 line({{"type", "session_meta"}, {"payload", meta}}) + line({{"payload", prompt}}) + filler(),
                 session.modified);
}

QString AgentLogs::write(const QString& relativePath, const QByteArray& bytes, const QDateTime& modified) const
{
    QFile file(m_home + '/' + relativePath);
    writeFile(file.fileName(), bytes);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.setFileTime(modified, QFile::FileModificationTime));
    return file.fileName();
}

QByteArray AgentLogs::filler(qsizetype size)
{
    return R"({"note":")" + QByteArray(size - 12, 'x') + "\"}\n";
}

} // namespace orv
