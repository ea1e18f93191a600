#include "Core/Service/ConnectionTest.h"

#include <QPointer>

namespace orv {

ConnectionTest::ConnectionTest(Probe probe, Wording wording)
    : m_probe(std::move(probe))
    , m_wording(std::move(wording))
{
}

Task<> ConnectionTest::runTest()
{
    if (m_testing)
        co_return;
    m_result.clear();
    publish(m_testing, true);

    const QPointer alive(this);
    const Probe probe = m_probe; // A coroutine lambda needs its captures for as long as it runs.
    const Result<QString> outcome = co_await probe();
    if (!alive)
        co_return;

    m_succeeded = static_cast<bool>(outcome);
    if (outcome)
        m_result = m_wording ? m_wording(*outcome) : "✓ Connected";
    else
        m_result = outcome.error().message;
    publish(m_testing, false);
}

ClipboardImage ConnectionTest::testImage(const QString& filename)
{
    constexpr auto pixel =
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR4nGP4z8DwHwAFAAH/q842iQAAAABJRU5ErkJggg==";
    return ClipboardImage::png(QByteArray::fromBase64(pixel), filename);
}

} // namespace orv
