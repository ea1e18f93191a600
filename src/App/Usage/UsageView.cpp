#include "App/Usage/UsageView.h"

#include "Core/Service/MeteredAPI.h"
#include "UI/Kit.h"

namespace orv {
namespace {

constexpr struct {
    const char* metric;
    const char* label;
} meterRows[] = {
    {"answers", "Ask AI"},
    {"image_answers", "Image questions"},
    {"image_generate", "Generate Image"},
    {"text", "Text transforms"},
};

QString capitalized(const QString& text)
{
    QStringList words = text.toLower().split(' ');
    for (QString& word : words)
        word = word.left(1).toUpper() + word.mid(1);
    return words.join(' ');
}

QString resetLine(const QuotaStore& quota)
{
    return quota.resetsAt().isEmpty() ? "Resets at the start of next month"
                                      : "Resets " + MeteredAPI::resetLabel(quota.resetsAt());
}

View PlanBadge(const QuotaStore& quota)
{
    const auto color = [&quota] { return quota.plan() == "paid" ? Theme::accent : Theme::secondary; };
    return Text([&quota] { return quota.plan().toUpper(); })
        .style(TextStyle::Caption2)
        .weight(QFont::ExtraBold)
        .tracking(0.5)
        .color(color)
        .padding(8, 3)
        .radius(capsule)
        .background([color] { return Theme::faded(color(), 0.22); });
}

View Header(const QuotaStore& quota, const Published<bool>& loading, const Action& refresh)
{
    const Column titles{
        Text("Usage").style(TextStyle::Title2).bold(),
        Text([&quota] { return "This month · " + capitalized(quota.plan()) + " plan"; })
            .style(TextStyle::Caption)
            .secondary(),
    };
    return Row{
        Symbol("gauge.with.dots.needle.67percent").style(TextStyle::Title2).secondary(),
        titles.spacing(2),
        Spacer(),
        PlanBadge(quota),
        SymbolButton("arrow.clockwise", "Refresh", refresh).secondary().enabled([&loading] { return !loading.get(); }),
    }
        .spacing(12)
        .padding(16);
}

View Meter(const QString& label, const Value<MetricUsage>& usage)
{
    const auto count = [](MetricUsage now) { return QString("%1 / %2").arg(now.used).arg(now.limit); };
    const auto left = [](MetricUsage now) {
        return now.remaining() < 1 ? "None left this month" : QString::number(now.remaining()) + " left this month";
    };
    const auto whiteWhenLow = [usage](QColor usual) {
        return usage.map([usual](MetricUsage now) { return now.isLow() ? Theme::white() : usual; });
    };
    return Column{
        Row{Text(label).medium(), Spacer(), Text(usage.map(count)).secondary()}.style(TextStyle::Callout),
        ProgressBar([usage] { return usage().fraction(); }).height(7).color(whiteWhenLow(Theme::accent)).named(label),
        Text(usage.map(left)).style(TextStyle::Caption).color(whiteWhenLow(Theme::secondary)),
    }
        .spacing(6);
}

View Meters(const QuotaStore& quota)
{
    const Column meters = Column().spacing(14).padding(20);
    for (const auto& row : meterRows) {
        meters.add(Meter(row.label, [&quota, row] { return quota.metrics().value(row.metric); }).visible([&quota, row] {
            return quota.metrics().contains(row.metric);
        }));
    }
    const Row footer{Symbol("calendar"), Text([&quota] { return resetLine(quota); })};
    return Column{Scroll(meters).fill(), footer.style(TextStyle::Caption).tertiary().padding(20, 12)};
}

View EmptyState(const Published<bool>& loading)
{
    return Column{
        Spinner(28).visible([&loading] { return loading.get(); }),
        Text([&loading] { return loading.get() ? "Loading your usage…" : "No usage loaded yet."; }).secondary(),
    }
        .spacing(10)
        .centered()
        .fill();
}

} // namespace

View UsageView(const QuotaStore& quota, const Published<bool>& loading, const Action& refresh)
{
    return Column{
        Header(quota, loading, refresh),
        Divider(),
        Dynamic([&quota] { return quota.metrics().isEmpty(); },
                [&quota, &loading](bool isEmpty) { return isEmpty ? EmptyState(loading) : Meters(quota); }),
    }
        .observing(quota, loading)
        .onAppear(refresh);
}

} // namespace orv
