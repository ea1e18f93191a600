#include "Tools/BulkUpload/CollectingView.h"

#include "UI/Kit.h"
#include "UI/Shapes.h"
#include "UI/Views/LazyList.h"

namespace orv {
namespace {

template <typename T>
Value<T> either(const Value<bool>& condition, T whenTrue, T otherwise)
{
    return condition.map([=](bool holds) { return holds ? whenTrue : otherwise; });
}

View DashedBorder(const QColor& color)
{
    const auto paint = [color](QPainter& painter, const QRectF& rect) {
        QPen pen(color, 2, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({4, 3}); // In widths of the pen.
        painter.strokePath(roundedPath(rect.adjusted(1, 1, -1, -1), 11), pen);
    };
    return Canvas(paint).margin(14).fill();
}

View EmptyDropZone(const Value<bool>& isTargeted)
{
    constexpr Motion bounce = Motion::spring(0.3, 0.6);
    const Column invitation{
        Symbol("arrow.down.doc.fill")
            .fontSize(44)
            .margin({0, 0, 0, 4})
            .color(either(isTargeted, Theme::accent, Theme::tertiary))
            .scale(either(isTargeted, 1.18, 1.0), bounce)
            .offsetY(either(isTargeted, 4.0, 0.0), bounce),
        Text(either<QString>(isTargeted, "Drop to add", "Drop files or folders here"))
            .style(TextStyle::Title3)
            .color(either(isTargeted, Theme::primary, Theme::secondary)),
        Text("They'll be zipped and uploaded as one archive — the link lands on your clipboard.")
            .style(TextStyle::Callout)
            .tertiary()
            .wrapping()
            .centered()
            .maxWidth(300),
    };
    return Layers{
        DashedBorder(Theme::white(0.15)).opacity(either(isTargeted, 0.0, 1.0), bounce),
        DashedBorder(Theme::accent).opacity(either(isTargeted, 1.0, 0.0), bounce),
        invitation.spacing(12).centered().fill(),
    };
}

View FileRow(BulkUploadModel& model, int index)
{
    const DroppedItem item = model.files().at(index);
    const QString path = item.path;
    const Value<bool> isSelected = [&model, path] { return model.files().value(model.selectedIndex()).path == path; };
    // The list is looked at again whenever its window becomes active, so a deleted folder turns into a document.
    const Value<QString> symbol = [&model, path] {
        const QList<DroppedItem>& files = model.files();
        const auto found = std::ranges::find(files, path, &DroppedItem::path);
        const bool isFolder = found != files.end() && found->kind == DroppedItem::Kind::Folder;
        return QString(isFolder ? "folder.fill" : "doc.fill");
    };
    return Row{
        Symbol(symbol).color(Theme::accent).width(20),
        Text(item.name()).truncateMiddle(),
        Spacer(),
        SymbolButton("xmark.circle.fill", "Remove", [&model, path] { model.remove(path); }).tertiary(),
    }
        .spacing(10)
        .padding(12, 0)
        .height(34)
        .radius(8)
        .background(either(isSelected, Theme::white(0.10), Theme::white(0.05)))
        .border(either(isSelected, Theme::accent, Theme::clear), 1.5)
        .onClick([&model, path] { model.select(static_cast<int>(model.paths().indexOf(path))); });
}

View FileList(BulkUploadModel& model, const Value<bool>& isTargeted)
{
    const LazyList rows{
        .keys = [&model] { return model.paths(); },
        .row = [&model](int index) { return FileRow(model, index); },
        .selection = [&model] { return model.selectedIndex(); },
        .spacing = 4,
        .padding = 10,
        .motion = Motion::spring(0.32, 0.82),
    };
    const Text pill = Text("Drop to add").style(TextStyle::Callout).semibold().padding(14, 6).radius(capsule);
    return Layers{
        rows.view().fill(),
        pill.background(Theme::raised)
            .border(Theme::separator)
            .margin(10)
            .placed(Qt::AlignHCenter | Qt::AlignBottom)
            .visible(isTargeted),
    };
}

} // namespace

View CollectingView(BulkUploadModel& model, const Value<bool>& isTargeted)
{
    const auto viewOf = [&model, isTargeted](bool isEmpty) {
        return isEmpty ? EmptyDropZone(isTargeted) : FileList(model, isTargeted);
    };
    return Dynamic([&model] { return model.files().isEmpty(); }, viewOf).transition(Motion::easeInOut(200ms));
}

} // namespace orv
