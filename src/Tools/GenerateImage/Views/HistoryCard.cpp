#include "Tools/GenerateImage/Views/HistoryCard.h"

#include "Core/Text/RelativeDates.h"
#include "Tools/GenerateImage/GenerateImagePanelController.h"
#include "UI/Kit.h"
#include "UI/Views/LazyList.h"

namespace orv {
namespace {

View historyHeader()
{
    return Row{
        Symbol("clock.arrow.circlepath").secondary(),
        Text("Your recent generations").tertiary(),
        Spacer(),
        Text("Generate Image").style(TextStyle::Caption).tertiary(),
    }
        .style(TextStyle::Title3)
        .spacing(10)
        .padding(16, 12);
}

View thumbnailOf(const QImage& thumbnail)
{
    const View picture = thumbnail.isNull() ? View(Symbol("photo").style(TextStyle::Title3).tertiary())
                                            : View(Picture(thumbnail, Picture::Mode::Fill));
    return picture.size(44, 44).radius(7);
}

View HistoryRow(GenerateImagePanelController& panel, int index)
{
    const GenerateImageModel& model = panel.model();
    const GenHistoryEntry entry = model.history().entries().at(index);
    const auto isSelected = [&model, index] { return model.historyIndex() == index; };
    return Row{
        thumbnailOf(model.history().thumbnail(entry.id)),
        Column{
            Text(entry.prompt).medium(),
            Text(entry.modelLabel).style(TextStyle::Callout).secondary(),
        }
            .spacing(2),
        Spacer(),
        Text(relativeDate(entry.date)).style(TextStyle::Callout).secondary(),
    }
        .spacing(12)
        .padding(12, 6)
        .radius(8)
        .background([isSelected] { return isSelected() ? Theme::accent : Theme::clear; })
        .highlighted(isSelected)
        .onClick([&panel, entry] { panel.results().openHistoryEntry(entry); });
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
    return Row{Text("↑↓ browse"), Text("↩ open"), Text("esc back"), Spacer(), Text(kept)}
        .style(TextStyle::Caption)
        .tertiary()
        .padding(16, 8);
}

} // namespace

View HistoryCard(GenerateImagePanelController& panel)
{
    const GenerateImageHistory& history = panel.model().history();
    return Column{
        historyHeader(),
        Divider(),
        Dynamic([&history] { return history.entries().isEmpty(); },
                [&panel](bool isEmpty) { return isEmpty ? emptyHistory() : historyList(panel); })
            .fill(),
        Divider(),
        historyFooter(history),
    };
}

} // namespace orv
