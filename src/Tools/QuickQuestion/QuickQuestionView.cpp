#include "Tools/QuickQuestion/QuickQuestionView.h"

#include "Core/Panels/PanelViews.h"
#include "Tools/QuickQuestion/QuickQuestionModel.h"
#include "Tools/Shared/Conversation/ConversationViews.h"
#include "Tools/Shared/RemovableThumbnail.h"

namespace orv {
namespace {

View thumb(QuickQuestionModel& model, const AskAttachment& attachment)
{
    const ThumbnailLook look{.size = {46, 32}, .radius = 5, .symbolSize = 10, .badgeInset = 1};
    return RemovableThumbnail(attachment.thumbnail, look, "Remove",
                              [&model, id = attachment.id] { model.removeAttachment(id); });
}

View attachmentBar(QuickQuestionModel& model, const QuickQuestionActions& actions)
{
    const auto canAttach = [&model] { return model.canAttach(); };
    const auto hasAttachments = [&model] { return !model.attachments().isEmpty(); };
    const ForEach thumbs =
        ForEach::inRow([&model] { return model.attachments(); },
                       [&model](const AskAttachment& attachment, int) { return thumb(model, attachment); });
    return Row{
        Button("Snip", "viewfinder", actions.addSnip)
            .small()
            .enabled(canAttach)
            .toolTip("Draw a box on screen to attach it (Ctrl+S)"),
        Button("Image", "photo", actions.attachFile)
            .small()
            .enabled(canAttach)
            .toolTip("Attach an image file — or paste one with Ctrl+V"),
        Divider().height(16).visible(hasAttachments),
        Scroll(thumbs.spacing(6), Qt::Horizontal).withoutIndicator().visible(hasAttachments),
    }
        .padding({16, 0, 16, 10});
}

QString invitation(qsizetype attachments)
{
    if (attachments == 0)
        return "Press ↩ to ask";
    return attachments == 1 ? "Press ↩ to ask about your image" : "Press ↩ to ask about your images";
}

} // namespace

View QuickQuestionView(QuickQuestionModel& model, const View& field, const QuickQuestionActions& actions)
{
    const Column header{
        PanelHeader("questionmark.bubble.fill", field, "Ask AI"),
        attachmentBar(model, actions).visible([&model] { return !model.pendingQuestion(); }),
    };
    const Column emptyState =
        Column{
            Symbol("sparkles").style(TextStyle::Title).tertiary(),
            Text([&model] { return invitation(model.attachments().size()); }).secondary(),
        }
            .spacing(8)
            .centered();
    const ConversationHints hints{.always = {"Ctrl+S snip", "Ctrl+V paste"},
                                  .onceAnswered = {"Ctrl+C copy", "Ctrl+N reset"}};
    return PanelCard(header, ConversationBody(model, emptyState), ConversationFooter(model, hints));
}

} // namespace orv
