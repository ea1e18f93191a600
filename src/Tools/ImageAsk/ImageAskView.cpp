#include "Tools/ImageAsk/ImageAskView.h"

#include "Core/Panels/PanelViews.h"
#include "Tools/Shared/Conversation/ConversationViews.h"

namespace orv {
namespace {

Picture capture(const ImageAskModel& model, Picture::Mode mode)
{
    return Picture([&model] { return model.previewImage(); }, mode).visible([&model] {
        return !model.previewImage().isNull();
    });
}

View freshCapture(const ImageAskModel& model)
{
    const auto fitted = [&model] {
        return model.previewImage().size().scaled(460, 220, Qt::KeepAspectRatio).expandedTo({1, 1});
    };
    return Column{
        capture(model, Picture::Mode::Fit)
            .width([fitted] { return fitted().width(); })
            .height([fitted] { return fitted().height(); })
            .radius(8)
            .border(Theme::white(0.18))
            .named("Capture"),
        Text("Press ↩ to ask about the selected area").secondary(),
    }
        .spacing(10)
        .padding(12)
        .centered();
}

} // namespace

View ImageAskView(ImageAskModel& model)
{
    const Row header =
        Row{
            capture(model, Picture::Mode::Fill).size(42, 28).radius(5).border(Theme::white(0.25)),
            QuestionField(model, "Ask about this capture…").style(TextStyle::Title3),
            Text("Image Ask").style(TextStyle::Caption).tertiary(),
        }
            .spacing(10)
            .padding(16, 12);
    const ConversationHints hints{.onceAnswered = {"Ctrl+C copy answer", "Ctrl+N start over"}};
    return PanelCard(header, ConversationBody(model, freshCapture(model)), ConversationFooter(model, hints));
}

} // namespace orv
