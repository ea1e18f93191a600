#pragma once

#include "Platform/Keyring.h"

#include <functional>

namespace orv {

/// The Secret Service, asked anew at each call and never on the main thread. Reading raises no prompt, so a locked
/// keyring holds nothing; storing and removing may raise one.
class SecretServiceKeyring : public Keyring {
public:
    /// `service` is the attribute that all of Orv's items share.
    explicit SecretServiceKeyring(const QString& service);

    Task<std::optional<QString>> get(QString account) override;
    Task<Result<>> set(QString value, QString account) override;
    Task<Result<>> remove(QString account) override;

private:
    using Answer = Result<std::optional<QString>>;

    Task<Answer> ask(std::function<Answer()> question, std::chrono::milliseconds limit);

    QByteArray m_service;
    /// Questions past their deadline whose threads still wait. While there is one, no further thread is spent.
    std::shared_ptr<int> m_overdue = std::make_shared<int>(0);
};

} // namespace orv
