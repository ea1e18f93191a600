#include "Tools/Shared/Conversation/ConversationViews.h"

#include "Core/Panels/PanelViews.h"
#include "Tools/Shared/Copying/CopyButton.h"

namespace orv {
namespace {

constexpr int entrySpacing = 14;

/// A symbol beside the first line of a text that may have many.
Row remark(const View& symbol, const View& text)
{
    return Row{symbol.size(16, 16), text}.spacing(6).align(Qt::AlignLeft | Qt::AlignTop).secondary();
}

View questionLabel(const Value<QString>& question)
{
    return remark(Symbol("person.fill").style(TextStyle::Caption), Text(question).medium().wrapping())
        .style(TextStyle::Callout);
}

View exchangeEntry(const AskExchange& exchange, int)
{
    return Column{
        questionLabel(exchange.question),
        SelectableText(exchange.answer).wrapping().lineSpacing(2).fillWidth(),
    }
        .spacing(entrySpacing);
}

View pendingEntry(const Conversation& conversation)
{
    return Column{
        questionLabel([&conversation] { return conversation.pendingQuestion().value_or(QString()); }),
        Row{Spinner(), Text("Thinking…").secondary()},
    }
        .spacing(entrySpacing);
}

View errorEntry(const Conversation& conversation)
{
    return Column{
        remark(Symbol("xmark.octagon.fill").color(Theme::red),
               Text([&conversation] { return conversation.errorMessage().value_or(QString()); }).wrapping()),
        Text("The question is back in the field — press ↩ to retry.").style(TextStyle::Caption).tertiary(),
    }
        .spacing(entrySpacing);
}

} // namespace

TextField QuestionField(Conversation& conversation, const QString& firstPlaceholder)
{
    const auto placeholder = [&conversation, firstPlaceholder] {
        return conversation.exchanges().isEmpty() ? firstPlaceholder : QString("Ask a follow-up…");
    };
    const Binding<QString> text{[&conversation] { return conversation.question(); },
                                [&conversation](const QString& typed) { conversation.setQuestion(typed); }};
    const auto isReady = [&conversation] { return !conversation.pendingQuestion(); };
    return TextField(placeholder, text)
        .plain()
        .onSubmit([&conversation] { conversation.submit(); })
        .enabled(isReady)
        .focused(isReady);
}

View AskTranscriptView(const Conversation& conversation)
{
    const Scroll transcript(Column{
        ForEach([&conversation] { return conversation.exchanges(); }, exchangeEntry)
            .spacing(entrySpacing)
            .visible([&conversation] { return !conversation.exchanges().isEmpty(); }),
        pendingEntry(conversation).visible([&conversation] { return conversation.pendingQuestion().has_value(); }),
        errorEntry(conversation).visible([&conversation] { return conversation.errorMessage().has_value(); }),
    }
                                .spacing(entrySpacing)
                                .padding(16)
                                .align(Qt::AlignLeft | Qt::AlignTop));

    const auto entries = [&conversation] {
        return std::tuple(conversation.exchanges().size(), conversation.pendingQuestion(), conversation.errorMessage());
    };
    ScrollElement* scroll = transcript.element();
    return transcript.onAppear([scroll] { scroll->scrollToEnd(); })
        .onRefresh([scroll, entries, shown = entries()]() mutable {
            if (std::exchange(shown, entries()) != entries())
                scroll->scrollToEnd(Motion::easeOut(150ms));
        });
}

View ConversationBody(const Conversation& conversation, const View& invitation)
{
    return Layers{
        invitation.visible([&conversation] { return conversation.isFresh(); }),
        AskTranscriptView(conversation).visible([&conversation] { return !conversation.isFresh(); }),
    }
        .observing(conversation);
}

View ConversationFooter(Conversation& conversation, const ConversationHints& hints)
{
    const auto isAnswered = [&conversation] { return !conversation.exchanges().isEmpty(); };
    const auto shownHints = [hints, isAnswered] {
        return QStringList{"↩ ask"} + hints.always + (isAnswered() ? hints.onceAnswered : QStringList())
            + QStringList{"esc close"};
    };
    const Button copy =
        CopyButton("Copy Answer", conversation.copier(), [&conversation] { conversation.copyLatestAnswer(); }).small();
    return PanelFooter(shownHints, copy.visible(isAnswered));
}

} // namespace orv
