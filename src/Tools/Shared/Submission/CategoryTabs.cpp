#include "Tools/Shared/Submission/CategoryTabs.h"

#include "UI/Shapes.h"

namespace orv {
namespace {

View categoryTab(SubmissionModel& model, int index)
{
    const SubmissionCategory& category = model.form().categories[index];
    const auto isSelected = [&model, index] { return model.categoryIndex() == index; };
    return PlainButton(Label(category.title, category.icon), [&model, index] { model.select(index); })
        .checked(isSelected)
        .style(TextStyle::Callout)
        .weight([=] { return isSelected() ? QFont::DemiBold : QFont::Normal; })
        .color([=] { return isSelected() ? Theme::white() : Theme::secondary; })
        .padding(14, 6)
        .radius(capsule)
        .toolTip(category.title + " (⇥ to switch)");
}

/// At 0.5 it is half way from the first tab to the second. A spring also takes it a little past either end.
QRectF pillAt(double position, const std::vector<Element*>& tabs)
{
    const int from = std::clamp(static_cast<int>(position), 0, static_cast<int>(tabs.size()) - 2);
    const QRectF left = tabs[from]->geometry();
    const QRectF right = tabs[from + 1]->geometry();
    return {std::lerp(left.x(), right.x(), position - from), left.y(),
            std::lerp(left.width(), right.width(), position - from), left.height()};
}

} // namespace

View CategoryTabs(SubmissionModel& model)
{
    const Row tabs = Row().spacing(4).padding(4).background(Theme::white(0.06)).border(Theme::white(0.10));
    for (int index = 0; index < model.form().categories.size(); ++index)
        tabs.add(categoryTab(model, index));

    StackElement* group = tabs.element();
    const auto pill = std::make_shared<Animated>(0, [group] { group->update(); });
    return tabs.radius(capsule)
        .onRefresh([&model, group, pill] {
            pill->animateTo(model.categoryIndex(), group->isVisible() ? Motion::spring(0.25, 0.8) : Motion{});
        })
        .painting([group, pill](QPainter& painter, const QRectF&) {
            fillRounded(painter, pillAt(pill->value(), group->items()), capsule, Theme::faded(Theme::accent, 0.85));
        });
}

} // namespace orv
