#include "Tools/GenerateImage/Views/ReferenceStrip.h"

#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "Tools/Shared/RemovableThumbnail.h"
#include "UI/Kit.h"

namespace orv {
namespace {

/// How far a remove button juts out of its photo, upwards and to the right.
constexpr int overhang = 5;

View tile(GenerateImageModel& model, const ReferenceImage& photo, int index)
{
    const ThumbnailLook look{.size = {44, 44}, .radius = 7, .borderOpacity = 0.2, .badgeInset = -overhang};
    return RemovableThumbnail(photo.thumbnail, look, QString("Remove photo %1").arg(index + 1),
                              [&model, id = photo.id] { model.removeReference(id); });
}

} // namespace

View ReferenceStrip(GenerateImagePanelController& panel)
{
    GenerateImageModel& model = panel.model();
    const auto count = [&model] {
        return QString("%1/%2 · the model edits these")
            .arg(model.referenceImages().size())
            .arg(ReferenceImage::maxCount);
    };
    const Row photos =
        Row{
            ForEach::inRow([&model] { return model.referenceImages(); },
                           [&model](const ReferenceImage& photo, int index) { return tile(model, photo, index); })
                .spacing(8 - overhang),
            Row{
                Button(Symbol("plus"), [&panel] { panel.sources().choose(); }).small().toolTip("Add another photo"),
                Button(Symbol("camera.viewfinder"), [&panel] { panel.sources().snip(); })
                    .small()
                    .toolTip("Snip the screen"),
            }
                .margin({0, overhang, 0, 0})
                .visible([&model] { return model.referenceImages().size() < ReferenceImage::maxCount; }),
        }
            .spacing(8 - overhang);

    // The count has a line of its own: beside them, ten photos and the count were wider than the card, whose first
    // photos then lay out of sight. The row scrolls, with its bar in view, only where it is wider still.
    const Scroll scroll = Scroll(Row{Spacer(), photos, Spacer()}.spacing(0).padding(16, 0), Qt::Horizontal);
    ScrollElement* element = scroll.element();
    const auto attached = [&model] { return model.referenceImages().size(); };
    return Column{
        scroll.onRefresh([element, attached, shown = attached()]() mutable {
            const qsizetype now = attached();
            if (now > std::exchange(shown, now))
                element->scrollToEnd(Motion::easeOut(150ms));
        }),
        Text(count).style(TextStyle::Caption).tertiary().centered(),
    }
        .spacing(4)
        .centered()
        .padding({0, 0, 0, 8});
}

} // namespace orv
