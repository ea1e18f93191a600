#include "Tools/GenerateImage/Views/ComposeContent.h"

#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "Tools/GenerateImage/Views/ResultView.h"
#include "UI/Kit.h"

namespace orv {
namespace {

using Content = GenerateImageModel::Content;

Column notice(std::initializer_list<View> lines)
{
    return Column(lines).spacing(8).centered().fill();
}

Text smallPrint(const QString& text)
{
    return Text(text).style(TextStyle::Caption).tertiary().wrapping().centered().padding(60, 0);
}

QString progressLine(const GenerateImageModel& model, const QDateTime& since)
{
    const qint64 seconds = std::max<qint64>(since.msecsTo(QDateTime::currentDateTimeUtc()) / 1000, 0);
    return QString("%1 with %2… %3s")
        .arg(model.mode() == GenerateMode::Edit ? "Editing" : "Creating", model.model().label)
        .arg(seconds);
}

View generating(const GenerateImageModel& model)
{
    const GenerateImageModel::Pending pending = *model.pending();
    const Text progress = Text([&model, pending] { return progressLine(model, pending.since); }).secondary();

    auto* secondHand = new QTimer(progress.element());
    secondHand->setTimerType(Qt::PreciseTimer);
    secondHand->callOnTimeout(progress.element(), &Element::refresh);
    progress.onAppear([secondHand] { secondHand->start(1s); }).onDisappear([secondHand] { secondHand->stop(); });

    return notice({
                      Spinner(28),
                      progress,
                      smallPrint(pending.prompt).lineLimit(2).padding(40, 0),
                      Text("usually 7–18 seconds — feel free to click away, this keeps going")
                          .style(TextStyle::Caption2)
                          .color(Theme::faded(Theme::tertiary, 0.75)),
                  })
        .spacing(12);
}

/// It scrolls, because the service's own message is quoted whole.
View failure(const GenerateImageModel& model)
{
    return Scroll(notice({
                             Symbol("exclamationmark.triangle").style(TextStyle::Title).color(Theme::white()),
                             Text([&model] { return model.errorMessage().value_or(QString()); })
                                 .secondary()
                                 .wrapping()
                                 .centered()
                                 .padding(40, 0),
                             smallPrint("Press ↩ to try again"),
                         })
                      .padding(0, 8));
}

View awaitingPhoto(GenerateImagePanelController& panel)
{
    return notice({
                      Symbol("photo.badge.plus").fontSize(34).color(Theme::accent),
                      Text("Add the photo you want to edit").style(TextStyle::Title3).semibold(),
                      Row{
                          Button("Choose Photo…", "folder", [&panel] { panel.sources().choose(); }).prominent(),
                          Button("Snip Screen", "camera.viewfinder", [&panel] { panel.sources().snip(); }),
                      }
                          .spacing(10),
                      smallPrint("or paste it with Ctrl+V, or drag it into this window"),
                  })
        .spacing(12);
}

View editing()
{
    return notice({
        Symbol("wand.and.stars").style(TextStyle::Title).tertiary(),
        Text("Now describe the change and press ↩").secondary(),
        smallPrint(R"("make it a watercolor painting", "remove the background", "put a hat on the dog"…)"),
    });
}

View creating(const GenerateImageModel& model)
{
    return notice({
        Symbol("photo.on.rectangle.angled").style(TextStyle::Title).tertiary(),
        Text([&model] { return "Press ↩ to create with " + model.model().label; }).secondary(),
        smallPrint("The image lands here, a copy on your clipboard, and the file on your Desktop. "
                   "Have a photo to change instead? Switch to “Edit a photo” above."),
    });
}

View viewOf(Content content, GenerateImagePanelController& panel)
{
    switch (content) {
    case Content::Result: return ResultView(panel.model());
    case Content::Generating: return generating(panel.model());
    case Content::Error: return failure(panel.model());
    case Content::AwaitingPhoto: return awaitingPhoto(panel);
    case Content::Editing: return editing();
    case Content::Creating: return creating(panel.model());
    }
    Q_UNREACHABLE();
}

} // namespace

View ComposeContent(GenerateImagePanelController& panel)
{
    return Dynamic([&panel] { return panel.model().content(); },
                   [&panel](Content content) { return viewOf(content, panel); })
        .fill();
}

} // namespace orv
