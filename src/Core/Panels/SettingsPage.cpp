#include "Core/Panels/SettingsPage.h"

#include "Core/Framework/ToolRegistry.h"
#include "Core/Panels/HotkeyRecorderView.h"

namespace orv {

View SettingsPage(const Tool& tool, const View& body)
{
    ToolRegistry& registry = ToolRegistry::shared();
    const Binding<bool> isEnabled{[&] { return registry.isEnabled(tool.id()); },
                                  [&](bool on) { registry.setEnabled(on, tool.id()); }};
    const Row header =
        Row{
            Label(tool.name(), tool.icon()).spacing(8).style(TextStyle::Title3).semibold(),
            Spacer(),
            HotkeyRecorderView(tool.id()),
            Row{Text("Enabled"), Switch("Enabled", isEnabled)},
        }
            .spacing(12)
            .padding(20, 0)
            .height(56);
    return Column{header, Divider(), body.fill()}.observing(registry);
}

View SettingsPage(const QString& title, const QString& summary, const View& body)
{
    const Column header =
        Column{
            Text(title).style(TextStyle::Title2).bold(),
            Text(summary).style(TextStyle::Callout).secondary().wrapping().lineSpacing(2),
        }
            .spacing(4)
            .padding(20, 16);
    return Column{header, Divider(), body.fill()};
}

View ExplanationRow(const QString& symbol, const Value<QString>& text)
{
    return Row{Symbol(symbol).color(Theme::blue).width(20), Text(text).wrapping().lineSpacing(2)}.spacing(10);
}

Section HowItWorks(const QList<Explanation>& steps)
{
    const Section section = Section().header("How it works");
    for (const Explanation& step : steps)
        section.add(ExplanationRow(step.symbol, step.text));
    return section;
}

} // namespace orv
