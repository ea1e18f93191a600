#include "Tools/BulkUpload/BulkUploadView.h"

#include "Core/Panels/PanelViews.h"
#include "Core/Service/ClipboardImage.h"
#include "Core/Text/ByteCount.h"
#include "Tools/BulkUpload/CollectingView.h"
#include "Tools/Shared/Copying/CopyButton.h"
#include "UI/Views/DropTarget.h"

#include <QMimeData>

namespace orv {
namespace {

using Phase = BulkUploadModel::Phase;
using ResultButton = BulkUploadModel::ResultButton;

Column Stage(const Column& column, int spacing)
{
    return column.spacing(spacing).centered().fill();
}

View ZippingView(const BulkUploadModel& model)
{
    const auto label = [&model] { return QString("Zipping %1 items…").arg(model.files().size()); };
    return Stage({Spinner(32), Text(label).secondary()}, 12);
}

View UploadingView(const BulkUploadModel& model)
{
    const auto percentage = [&model] { return QString::number(static_cast<int>(model.progress() * 100)) + '%'; };
    const Column column{
        Symbol("arrow.up.circle.fill").fontSize(34).color(Theme::accent),
        Text("Uploading…").secondary(),
        ProgressBar([&model] { return model.progress(); }, Motion::easeOut(200ms)).width(260),
        Text(percentage).style(TextStyle::Callout).secondary(),
    };
    return Stage(column, 14);
}

View ResultView(const BulkUploadModel& model, const Copier& copier, const BulkUploadActions& actions)
{
    const auto ringed = [&model](ResultButton which, const Button& button) {
        return FocusRing(button, [&model, which] { return model.resultButton() == which; });
    };

    const Column column{
        Symbol("checkmark.circle.fill").fontSize(40).color(Theme::green),
        Text("Archive uploaded — link copied").style(TextStyle::Headline),
        SelectableText(model.link()).style(TextStyle::Callout).monospaced().secondary().truncateMiddle().padding(24, 0),
        Row{
            ringed(ResultButton::CopyLink, CopyButton("Copy Link", copier, actions.copyResult).minWidth(112)),
            ringed(ResultButton::UploadMore, Button("Upload More", actions.reset)),
        }
            .spacing(4),
        Text("←→ switch · ↩ select").style(TextStyle::Caption).tertiary(),
    };
    return Stage(column, 14);
}

View FailedView(BulkUploadModel& model)
{
    const Column column{
        Symbol("xmark.octagon.fill").style(TextStyle::Title).color(Theme::red),
        Text([&model] { return model.failure(); }).secondary().lineLimit(8).centered().padding(24, 0),
        Button("Try Again", [&model] { model.upload(); }),
    };
    return Stage(column, 10);
}

View Header(const Action& close)
{
    return Row{
        Symbol("square.and.arrow.up.on.square.fill").secondary(),
        Text("File Drop").semibold(),
        Spacer(),
        Symbol("line.3.horizontal")
            .style(TextStyle::Callout)
            .semibold()
            .color(Theme::quaternary)
            .toolTip("Drag anywhere on this window to move it"),
        SymbolButton("xmark.circle.fill", "Close (esc)", close).tertiary(),
    }
        .style(TextStyle::Title3)
        .spacing(10)
        .padding(16, 0)
        .height(44);
}

View UploadButton(BulkUploadModel& model)
{
    const auto title = [&model] { return model.goesDirectly() ? "Upload" : "Zip & Upload"; };
    const Row label{SwitchingText(title, {"Upload", "Zip & Upload"}), KeyCaps({"Ctrl", "↩"}, KeyCapSize::Small)};
    return Button(label.spacing(6), [&model] { model.upload(); }).prominent().small().named(title);
}

View Footer(BulkUploadModel& model, const Action& reset)
{
    const auto isCollecting = [&model] { return model.isCollecting(); };
    const auto summary = [&model] {
        const std::optional<qint64> total = model.totalBytes();
        return QString::number(model.files().size()) + " items · " + (total ? formattedByteCount(*total) : "…");
    };
    return Row{
        Button("Clear", reset).small().visible(isCollecting),
        Text([&model] { return model.isCollecting() ? "↑↓ select · ⌫ remove" : "esc close"; }).tertiary(),
        Spacer(),
        Text(summary).secondary().visible(isCollecting),
        UploadButton(model).visible(isCollecting),
    }
        .style(TextStyle::Caption)
        .padding(16, 0)
        .height(42);
}

QStringList pathsIn(const QMimeData& data)
{
    return localPathsIn(data.data("text/uri-list"));
}

} // namespace

View BulkUploadView(BulkUploadModel& model, const Copier& copier, const BulkUploadActions& actions)
{
    const auto dropTargeted = std::make_shared<bool>(false);
    const Value<bool> isTargeted = [dropTargeted] { return *dropTargeted; };

    const auto viewOf = [&model, &copier, actions, isTargeted](Phase phase) {
        switch (phase) {
        case Phase::Collecting: return CollectingView(model, isTargeted);
        case Phase::Zipping: return ZippingView(model);
        case Phase::Uploading: return UploadingView(model);
        case Phase::Done: return ResultView(model, copier, actions);
        case Phase::Failed: return FailedView(model);
        }
        Q_UNREACHABLE();
    };
    const View content =
        Dynamic([&model] { return model.phase(); }, viewOf).transition(Motion::spring(0.34, 0.85), 0.96);

    const View dropRing =
        Layers{}
            .fill()
            .radius(16)
            .border(Theme::accent, 2)
            .opacity(isTargeted.map([](bool targeted) { return targeted ? 1.0 : 0.0; }), Motion::easeOut(180ms));
    dropRing.element()->setAttribute(Qt::WA_TransparentForMouseEvents);

    const DropTarget target{
        .accepts = [](const QMimeData& data) { return !pathsIn(data).isEmpty(); },
        .onTargeted = [dropTargeted](bool targeted) { *dropTargeted = targeted; },
        .onDrop = [drop = actions.drop](const QMimeData& data) { drop(pathsIn(data)); },
    };
    return target.around(Layers{PanelCard(Header(actions.close), content, Footer(model, actions.reset)), dropRing})
        .observing(model, copier);
}

} // namespace orv
