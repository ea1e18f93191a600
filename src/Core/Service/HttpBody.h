#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include <variant>

namespace orv {

/// What a request carries: a row of pieces, each held in memory or read from disk as it is sent.
struct HttpBody {
    struct File {
        QString path;
    };
    using Piece = std::variant<QByteArray, File>;

    QByteArray contentType;
    QList<Piece> pieces;

    static HttpBody json(const QJsonObject& object);
};

} // namespace orv
