#include "Fuzz/Mutation.h"

#include <QRegularExpression>

namespace orv {
namespace {

template <typename List>
auto anyOf(const List& list, QRandomGenerator& random)
{
    return list[random.bounded(list.size())];
}

QByteArray awkwardValue(QRandomGenerator& random)
{
    static const QByteArrayList values =
        QByteArray(
            R"(null true [] {} [null] 0 -1 0.5 1e308 -1e308 1e-320 2147483647 2147483648 -2147483648 4294967295 )"
            R"(9223372036854775807 -9223372036854775808 1e15 -1e15 "" "\u0020" "." ".." "/" "../../x" "~" "-x" )"
            R"("%1%2" "\u0000" "\n" "\ud800" "\u202e" "e\u0301" "👨‍👩‍👧" "'$(false)`false`\"" "<b>&" )"
            R"("0000-00-00T00:00:00Z" "9999-12-31T23:59:59-23:59" "file:///" "http://[")")
            .split(' ')
        << '"' + QByteArray(5000, 'w') + '"' << QByteArray(2000, '[');
    return anyOf(values, random);
}

/// Every text, number and literal that is not a member's name.
QList<QRegularExpressionMatch> valuesIn(const QByteArray& bytes)
{
    static const QRegularExpression token(
        R"re(("(?:[^"\\]++|\\.)*+"|-?\d[\w.+-]*|true|false|null|\[\]|\{\})(\s*:)?)re");
    QList<QRegularExpressionMatch> values;
    for (const QRegularExpressionMatch& match : token.globalMatch(QString::fromLatin1(bytes))) {
        if (!match.hasCaptured(2))
            values.append(match);
    }
    return values;
}

void changeValue(QByteArray& bytes, QRandomGenerator& random)
{
    const QList<QRegularExpressionMatch> values = valuesIn(bytes);
    if (values.isEmpty())
        return;
    // Another of its own values makes ids collide and references point astray.
    const QByteArray replacement =
        random.bounded(4) == 0 ? anyOf(values, random).captured().toLatin1() : awkwardValue(random);
    const QRegularExpressionMatch victim = anyOf(values, random);
    bytes.replace(victim.capturedStart(), victim.capturedLength(), replacement);
}

void changeBytes(QByteArray& bytes, QRandomGenerator& random)
{
    const qsizetype start = random.bounded(bytes.size() + 1);
    const qsizetype length = random.bounded(bytes.size() - start + 1);
    switch (random.bounded(4)) {
    case 0: bytes.replace(start, 1, QByteArray(1, static_cast<char>(random.generate()))); break;
    case 1: bytes.remove(start, length); break;
    case 2: bytes.insert(start, bytes.mid(start, length)); break;
    default: bytes.truncate(start);
    }
}

} // namespace

QByteArray mutated(QByteArray bytes, QRandomGenerator& random)
{
    for (int changes = random.bounded(1, 4); changes > 0; --changes)
        (random.bounded(5) == 0 ? changeBytes : changeValue)(bytes, random);
    return bytes;
}

} // namespace orv
