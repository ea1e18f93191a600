#pragma once

#include "Base/Async.h"
#include "Base/Observable.h"
#include "Base/Result.h"
#include "Core/Service/ClipboardImage.h"

#include <functional>

namespace orv {

/// The state behind a settings page's "Test Connection" button. `connectionTestSection` shows it.
class ConnectionTest : public Observable {
public:
    /// The tool's own request, with the smallest input that it takes.
    using Probe = std::function<Task<Result<QString>>()>;
    /// Words a success, given what the probe brought back. Without one it reads "✓ Connected".
    using Wording = std::function<QString(const QString&)>;

    explicit ConnectionTest(Probe probe, Wording wording = {});

    /// The request runs to its end even when this object is gone by then.
    Task<> runTest();

    [[nodiscard]] bool testing() const { return m_testing; }
    [[nodiscard]] bool testSucceeded() const { return m_succeeded; }
    /// Empty before the first test and while one runs.
    [[nodiscard]] const QString& testResult() const { return m_result; }

    /// A PNG of one pixel.
    static ClipboardImage testImage(const QString& filename);

private:
    Probe m_probe;
    Wording m_wording;
    bool m_testing = false;
    bool m_succeeded = false;
    QString m_result;
};

} // namespace orv
