#include "Tools/Shared/Submission/SubmissionView.h"

#include "Core/Panels/PanelViews.h"
#include "Tools/Shared/RemovableThumbnail.h"
#include "Tools/Shared/Submission/CategoryTabs.h"

namespace orv {
namespace {

using Phase = SubmissionModel::Phase;

Value<bool> during(const SubmissionModel& model, QList<Phase> phases)
{
    return [&model, phases] { return phases.contains(model.phase()); };
}

View header(const QString& toolName, const SubmissionModel& model)
{
    const View icon = Symbol([&] { return model.category().icon; }).color(model.form().iconColor);
    return PanelHeader(icon, Text(model.form().question).secondary(), toolName);
}

View editor(SubmissionModel& model)
{
    const Binding<QString> message{[&] { return model.message(); },
                                   [&](const QString& text) { model.setMessage(text); }};
    return TextEditor([&] { return model.category().placeholder; }, message).typesTabs().named("Message").focused();
}

View snipStrip(SubmissionModel& model, const Action& addSnip)
{
    const auto snipThumb = [&](const SubmissionSnip& snip, int) {
        return RemovableThumbnail(snip.thumbnail, {.size = {80, 52}}, "Remove this snip",
                                  [&model, id = snip.id] { model.removeSnip(id); })
            .revealed([&model, snip] { return model.snips().endsWith(snip); });
    };
    const auto toolTip = [&] {
        return model.canAddSnip()
            ? "Draw a box on the screen to attach it (Ctrl+S)"
            : QString("Up to %1 snips per %2").arg(SubmissionForm::maxSnips).arg(model.form().noun);
    };
    return Row{
        Scroll(ForEach::inRow([&] { return model.snips(); }, snipThumb).spacing(8), Qt::Horizontal).withoutIndicator(),
        Button(Row{Symbol("plus.viewfinder"),
                   SwitchingText([&] { return model.snips().isEmpty() ? "Add Snip" : "Add Another"; },
                                 {"Add Snip", "Add Another"})}
                   .spacing(6),
               addSnip)
            .small()
            .enabled([&] { return model.canAddSnip(); })
            .toolTip(toolTip),
    }
        .spacing(10)
        .height(56);
}

View failureLabel(const SubmissionModel& model)
{
    return Row{
        Symbol("xmark.octagon.fill").color(Theme::red),
        Text([&] { return model.failure() + " — Ctrl+↩ to retry"; }).secondary().lineLimit(4),
    }
        .spacing(6)
        .style(TextStyle::Callout);
}

View draft(SubmissionModel& model, const Action& addSnip)
{
    return Column{
        model.form().hasTabs() ? CategoryTabs(model).placed(Qt::AlignHCenter) : View(),
        editor(model),
        snipStrip(model, addSnip),
        failureLabel(model).visible(during(model, {Phase::Failed})),
    }
        .spacing(10)
        .padding(16);
}

View sending(const SubmissionModel& model)
{
    return Column{
        Spinner(28),
        Text([&] { return "Sending your " + model.category().title.toLower() + "…"; }).secondary(),
    }
        .spacing(10)
        .centered();
}

View thanks(const SubmissionForm& form)
{
    return Column{
        Symbol("checkmark.seal.fill").fontSize(40).color(Theme::green),
        Text(form.thanks).style(TextStyle::Title3).semibold(),
        Text(form.afterThanks).style(TextStyle::Callout).secondary(),
    }
        .spacing(10)
        .centered();
}

View footer(SubmissionModel& model)
{
    QStringList hints{"Ctrl+↩ submit", "Ctrl+S add snip", "esc close"};
    if (model.form().hasTabs())
        hints.insert(2, "⇥ kind");
    const auto count = [&] {
        const qsizetype snips = model.snips().size();
        return QString("%1 snip%2 attached").arg(snips).arg(snips == 1 ? "" : "s");
    };
    const Row submission =
        Row{
            Text(count).visible([&] { return !model.snips().isEmpty(); }),
            Button("Submit", "paperplane.fill", [&] { model.submit(); }).prominent().small().enabled([&] {
                return model.canSubmit();
            }),
        }
            .spacing(10);
    return PanelFooter(hints, submission.visible(during(model, {Phase::Composing}))).height(40);
}

} // namespace

View SubmissionView(const QString& toolName, SubmissionModel& model, const Action& addSnip)
{
    const Layers content{
        draft(model, addSnip).visible(during(model, {Phase::Composing, Phase::Failed})),
        sending(model).visible(during(model, {Phase::Sending})),
        thanks(model.form()).visible(during(model, {Phase::Sent})),
    };
    return PanelCard(header(toolName, model), content, footer(model)).observing(model);
}

} // namespace orv
