#include "Tools/GenerateImage/Views/ComposeCard.h"

#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "Tools/GenerateImage/Views/ComposeContent.h"
#include "Tools/GenerateImage/Views/ComposeFooter.h"
#include "Tools/GenerateImage/Views/ReferenceStrip.h"
#include "UI/Kit.h"

namespace orv {
namespace {

QString placeholder(const GenerateImageModel& model)
{
    if (model.result())
        return "Describe another image…";
    return model.mode() == GenerateMode::Edit ? "Describe what to change in the photo…"
                                              : "Describe the image to create…";
}

/// The model's name, until the prompt nears its limit.
View counterSlot(const GenerateImageModel& model)
{
    constexpr qsizetype countsAbove = 3500;
    constexpr qsizetype limit = GenerateImageModel::maxPromptBytes;
    return Text([&model] {
               const qsizetype bytes = model.promptBytes();
               return bytes > countsAbove ? QString("%1/%2").arg(bytes).arg(limit) : model.model().label;
           })
        .style(TextStyle::Caption)
        .color([&model] { return model.promptBytes() > limit ? Theme::white() : Theme::tertiary; });
}

View header(GenerateImagePanelController& panel, const Value<bool>& isIdle)
{
    GenerateImageModel& model = panel.model();
    const Binding<QString> prompt{[&model] { return model.prompt(); },
                                  [&model](const QString& text) { model.setPrompt(text); }};
    const TextField field([&model] { return placeholder(model); }, prompt);
    // File managers also offer a dragged photo as its path, which the field would take as text.
    field.element()->focusProxy()->setAcceptDrops(false);
    return Row{
        Symbol("sparkles.rectangle.stack.fill").secondary(),
        field.plain().style(TextStyle::Title3).onSubmit([&panel] { panel.submit(); }).enabled(isIdle).focused(isIdle),
        counterSlot(model),
    }
        .spacing(10)
        .padding(16, 12);
}

View modeBar(GenerateImageModel& model)
{
    const Binding<GenerateMode> mode{[&model] { return model.mode(); },
                                     [&model](GenerateMode chosen) { model.setMode(chosen); }};
    return Layers{
        PickerControl("Mode", mode, {{GenerateMode::Create, "Create new"}, {GenerateMode::Edit, "Edit a photo"}},
                      PickerStyle::EqualSegments)
            .width(260),
        SymbolButton("clock.arrow.circlepath", "Recent generations (Ctrl+H)", [&model] { model.toggleHistory(); })
            .secondary()
            .placed(Qt::AlignRight | Qt::AlignVCenter),
    }
        .fillWidth()
        .padding({16, 0, 16, 10});
}

} // namespace

View ComposeCard(GenerateImagePanelController& panel)
{
    GenerateImageModel& model = panel.model();
    const auto isIdle = [&model] { return !model.isGenerating(); };
    const auto hasPhotos = [&model] {
        return model.mode() == GenerateMode::Edit && !model.referenceImages().isEmpty();
    };
    return Column{
        header(panel, isIdle),
        modeBar(model).enabled(isIdle),
        ReferenceStrip(panel).visible(hasPhotos).enabled(isIdle),
        Divider(),
        ComposeContent(panel),
        Divider(),
        ComposeFooter(panel),
    }
        .fill();
}

} // namespace orv
