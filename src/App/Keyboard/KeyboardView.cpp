#include "App/Keyboard/KeyboardView.h"

#include "UI/Kit.h"

namespace orv {
namespace {

constexpr int pagePadding = 24;
constexpr int headerHeight = 40;

View miniCap(const QString& label)
{
    return Text(label)
        .monospaced()
        .centered()
        .height(22)
        .padding(6, 0)
        .radius(5)
        .background(Theme::white(0.08))
        .border(Theme::faded(Theme::accent, 0.5));
}

View header()
{
    return Row{
        Column{
            Text("Keyboard Shortcuts").style(TextStyle::Title2).bold(),
            Text("Hover a lit key for what it does — click it to open the tool.").style(TextStyle::Callout).secondary(),
        }
            .spacing(3),
        Spacer{},
        Row{Text("Hold").secondary(), miniCap("Ctrl"), miniCap("Alt"), Text("+ a key").secondary()}
            .spacing(6)
            .style(TextStyle::Callout)
            .padding(12, 7)
            .radius(capsule)
            .background(Theme::faded(Theme::accent, 0.16))
            .border(Theme::faded(Theme::accent, 0.5)),
    }
        .spacing(14)
        .height(headerHeight)
        .margin(pagePadding)
        .placed(Qt::AlignTop);
}

} // namespace

View KeyboardView(const KeyboardContext& context)
{
    // The board covers the header too, so that a popover has the whole page.
    return Layers{
        header(),
        View(new KeyboardBoard(context))
            .padding({pagePadding, pagePadding + headerHeight, pagePadding, pagePadding})
            .fill(),
    }
        .observing(context.registry, context.hotkeys, context.network, context.live);
}

} // namespace orv
