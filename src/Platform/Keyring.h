#pragma once

#include "Base/Async.h"
#include "Base/Result.h"

#include <QString>

namespace orv {

/// The desktop's store of secrets. It may be locked, frozen or absent, so every call has a deadline.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// The secret as it is stored now; nothing when there is none, it is not UTF-8, or the keyring does not answer.
    virtual Task<std::optional<QString>> get(QString account) = 0;
    /// Replaces whatever the account held.
    virtual Task<Result<>> set(QString value, QString account) = 0;
    virtual Task<Result<>> remove(QString account) = 0;
};

} // namespace orv
