#pragma once

#include "Base/Result.h"
#include "Core/Service/HttpBody.h"

#include <QIODevice>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

/// Reads an `HttpBody` as one device. It can seek, which keeps Qt from copying the whole body into memory first.
class BodyStream : public QIODevice {
public:
    /// Fails unless every file is a readable, regular one. Each is sent at the length that it has now.
    static Result<std::unique_ptr<BodyStream>> from(const HttpBody& body);

    /// Hears of a file that ends early or cannot be read on.
    std::function<void(Error)> onFailure;

    [[nodiscard]] qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* data, qint64 capacity) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Source {
        std::unique_ptr<QIODevice> device;
        qint64 start;
        qint64 end;
    };

    void append(std::unique_ptr<QIODevice> device);

    std::vector<Source> m_sources;
    qint64 m_size = 0;
};

} // namespace orv
