#include "Core/Panels/ConnectionTestSection.h"

#include "UI/Kit.h"

namespace orv {

Section connectionTestSection(ConnectionTest::Probe probe, ConnectionTest::Wording wording, int resultLines)
{
    const auto test = std::make_shared<ConnectionTest>(std::move(probe), std::move(wording));
    const Button button([test] { return test->testing() ? "Testing…" : "Test Connection"; },
                        [test] { test->runTest(); });
    const Text result = SelectableText([test] { return test->testResult(); })
                            .style(TextStyle::Callout)
                            .color([test] { return test->testSucceeded() ? Theme::green : Theme::red; })
                            .lineLimit(resultLines)
                            .truncation(resultLines == 1 ? Qt::ElideMiddle : Qt::ElideRight)
                            .visible([test] { return !test->testResult().isEmpty(); });
    return {Row{button.enabled([test] { return !test->testing(); }), result}.spacing(12).observing(*test)};
}

} // namespace orv
