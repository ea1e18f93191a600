#pragma once

#include <QByteArray>
#include <QRandomGenerator>

namespace orv {

/// The bytes with a few random changes. Most keep JSON well-formed, so that they get past the parser to the code
/// behind it.
QByteArray mutated(QByteArray bytes, QRandomGenerator& random);

} // namespace orv
