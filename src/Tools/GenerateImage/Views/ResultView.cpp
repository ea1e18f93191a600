#include "Tools/GenerateImage/Views/ResultView.h"

#include "Tools/GenerateImage/Panel/GenerateImageModel.h"
#include "Tools/GenerateImage/Views/RevealingImage.h"
#include "UI/Kit.h"

namespace orv {
namespace {

Row statusLabel(const Value<QString>& text, const QString& symbol, const QColor& color)
{
    return Row{Symbol(symbol), Text(text).lineLimit(2)}.spacing(6).style(TextStyle::Caption).color(color);
}

View viewOf(const GenerateImageModel& model)
{
    const bool isSaved = model.hasSavedFile();
    return Column{
        View(new RevealingImage(model.result()->image)).named(model.result()->entry.prompt).fill(),
        statusLabel([&model] { return model.result()->status(model.choices().copyMode); },
                    isSaved ? "checkmark.circle.fill" : "exclamationmark.circle",
                    isSaved ? Theme::secondary : Theme::white()),
        Text([&model] { return model.result()->meta(model.history().counter().remaining()); })
            .style(TextStyle::Caption2)
            .tertiary(),
        // The result keeps the place where a message would otherwise stand.
        statusLabel([&model] { return model.errorMessage().value_or(QString()); }, "exclamationmark.triangle",
                    Theme::white())
            .visible([&model] { return model.errorMessage().has_value(); }),
    }
        .spacing(8)
        .padding(12)
        .centered();
}

} // namespace

View ResultView(const GenerateImageModel& model)
{
    return Dynamic([&model] { return model.result()->entry.id; }, [&model](const QUuid&) { return viewOf(model); });
}

} // namespace orv
