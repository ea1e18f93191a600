#include "UI/Windows/Alert.h"

#include "UI/KeyTable.h"
#include "UI/Kit.h"
#include "UI/Windows/Glass.h"

#include <QScreen>
#include <QWindow>

namespace orv {
namespace {

/// Keeps a key that is still held from the step before from answering the question.
///
/// X11 repeats a key as a release and a press of the same time, and Qt 6.4 recognises the pair only when both arrive
/// in one read.
class HeldKeyFilter : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto& key = static_cast<QKeyEvent&>(*event);
        const std::pair stroke(key.key(), key.timestamp());
        if (event->type() == QEvent::KeyRelease)
            m_lastRelease = stroke;
        return key.isAutoRepeat() || (event->type() == QEvent::KeyPress && stroke == m_lastRelease);
    }

    std::pair<int, quint64> m_lastRelease;
};

} // namespace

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
    View(content.element()->parentElement()).onKey([keys](const QKeyEvent& event) { return keys.handle(event); });

    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(owner ? Qt::WindowModal : Qt::NonModal);
    window->fitContent(width);
    const QRect over = owner ? owner->window()->geometry() : activeScreen().availableGeometry();
    window->move(aligned(window->size(), over, Qt::AlignCenter).topLeft());
    window->present();
    window->windowHandle()->installEventFilter(new HeldKeyFilter(window));
}

} // namespace orv
