#include "UI/Windows/Alert.h"

#include "UI/KeyTable.h"
#include "UI/Kit.h"
#include "UI/Windows/Glass.h"

#include <QScreen>

namespace orv {

void Alert::show(QWidget* owner) const
{
    const Column buttons = Column().spacing(8).margin({0, 8, 0, 0});
    const auto choose = [buttons](const Answer& answer) -> Action {
        return [buttons, answer] {
            if (!answer.isEnabled)
                return;
            buttons.element()->window()->close();
            if (answer.action)
                answer.action();
        };
    };
    for (const Answer& answer : answers) {
        const bool isDefault = &answer == &answers.first() && answer.isEnabled;
        buttons.add(
            Button(answer.title, choose(answer)).prominent(isDefault).enabled(answer.isEnabled).fillWidth().height(30));
    }

    // A text of several lines is a list, which reads better from the left.
    const Qt::Alignment alignment = message.contains('\n') ? Qt::AlignLeft : Qt::AlignHCenter;
    const View content =
        Column{
            Artwork("logo").size(64, 64),
            Text(title).style(TextStyle::Title3).bold().wrapping().centered(),
            Text(message)
                .style(TextStyle::Callout)
                .secondary()
                .wrapping()
                .lineSpacing(3)
                .align(alignment)
                .visible(!message.isEmpty()),
            buttons,
        }
            .spacing(10)
            .centered()
            .padding(20);

    // Lighter than the window under it, since not every window manager draws a border or shadow.
    content.background(Theme::white(0.04)).border(Theme::separator);

    auto* window = new GlassWindow(title, content, owner ? owner->window() : nullptr, Qt::Dialog);
    const KeyTable keys{
        {Qt::Key_Return, Modifier::Any, choose(answers.first())},
        {Qt::Key_Escape, Modifier::Any, choose(answers.last())},
    };
    // A key that is still held from the step before must not answer the question.
    View(content.element()->parentElement()).onKey([keys](const QKeyEvent& event) {
        return !event.isAutoRepeat() && keys.handle(event);
    });

    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    window->fitContent(width);
    const QRect over = owner ? owner->window()->geometry() : activeScreen().availableGeometry();
    window->move(aligned(window->size(), over, Qt::AlignCenter).topLeft());
    window->present();
}

} // namespace orv
