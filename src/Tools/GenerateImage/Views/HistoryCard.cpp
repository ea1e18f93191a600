#include "Tools/GenerateImage/Views/HistoryCard.h"

#include "Core/Panels/PanelViews.h"
#include "Core/Text/RelativeDates.h"
#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "UI/Views/LazyList.h"

namespace orv {
namespace {

View historyHeader()
{
    return PanelHeader("clock.arrow.circlepath", Text("Your recent generations").tertiary(), "Generate Image");
}

View thumbnailOf(const QImage& thumbnail)
{
    constexpr int side = 44;
    // A row keeps what it shows, and a list may show fifty: it keeps no more than the densest screen needs.
    constexpr int mostPixels = 3 * side;
    const auto small = [&] {
        return thumbnail.scaled(mostPixels, mostPixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    };
    const bool isLarge = thumbnail.width() > mostPixels && thumbnail.height() > mostPixels;
    const View picture = thumbnail.isNull() ? View(Symbol("photo").style(TextStyle::Title3).tertiary())
                                            : View(Picture(isLarge ? small() : thumbnail, Picture::Mode::Fill));
    return picture.size(side, side).radius(7);
}

View HistoryRow(GenerateImagePanelController& panel, int index)
{
    const GenerateImageModel& model = panel.model();
    const GenHistoryEntry entry = model.history().entries().at(index);
    const auto isSelected = [&model, index] { return model.historyIndex() == index; };
    const auto open = [&panel, entry] { panel.results().openHistoryEntry(entry); };
    const Views cells{
        thumbnailOf(model.history().thumbnail(entry.id)),
        Column{Text(entry.prompt).medium(), Text(entry.modelLabel).style(TextStyle::Callout).secondary()}.spacing(2),
        Spacer(),
        Text(relativeDate(entry.date)).style(TextStyle::Callout).secondary(),
    };
    return PaletteRow(isSelected, open, cells).padding(12, 6);
}

View historyList(GenerateImagePanelController& panel)
{
    const GenerateImageModel& model = panel.model();
    return LazyList{
        .revision = [&model] { return qHash(model.history().entries().value(0).id); },
        .count = [&model] { return static_cast<int>(model.history().entries().size()); },
        .row = [&panel](int index) { return HistoryRow(panel, index); },
        .selection = [&model] { return model.historyIndex(); },
    }
        .view();
}

View emptyHistory()
{
    return Column{
        Symbol("photo.stack").style(TextStyle::Title).tertiary(),
        Text("Nothing here yet — your finished images will collect here.").secondary().wrapping().centered(),
    }
        .spacing(8)
        .padding(60, 0)
        .centered()
        .fill();
}

View historyFooter(const GenerateImageHistory& history)
{
    const auto kept = [&history] {
        return QString("last %1 of %2 kept").arg(history.entries().size()).arg(GenerateImageHistory::maxEntries);
    };
    return PanelFooter(QStringList{"↑↓ browse", "↩ open", "esc back"}, Text(kept));
}

} // namespace

View HistoryCard(GenerateImagePanelController& panel)
{
    const GenerateImageHistory& history = panel.model().history();
    const Dynamic list([&history] { return history.entries().isEmpty(); },
                       [&panel](bool isEmpty) { return isEmpty ? emptyHistory() : historyList(panel); });
    return PanelCard(historyHeader(), list, historyFooter(history));
}

} // namespace orv
