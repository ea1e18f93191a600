#include "Tools/GenerateImage/Choices/ImageOptions.h"

namespace orv {
namespace {

template <typename Option>
struct OptionRow {
    Option option;
    const char* value;
    const char* label;
};

constexpr OptionRow<ImageAspectRatio> aspectRatios[] = {
    {ImageAspectRatio::Auto, "auto", "Auto"},
    {ImageAspectRatio::Square, "1:1", "1:1 — Square"},
    {ImageAspectRatio::Wide, "16:9", "16:9 — Widescreen"},
    {ImageAspectRatio::Tall, "9:16", "9:16 — Story / Reel"},
    {ImageAspectRatio::Landscape, "4:3", "4:3 — Landscape"},
    {ImageAspectRatio::Portrait, "3:4", "3:4 — Portrait"},
    {ImageAspectRatio::Social, "4:5", "4:5 — Social post"},
    {ImageAspectRatio::Frame, "5:4", "5:4 — Print frame"},
};

constexpr OptionRow<ImageBackground> backgrounds[] = {
    {ImageBackground::Auto, "auto", "Auto"},
    {ImageBackground::Transparent, "transparent", "Transparent"},
    {ImageBackground::Opaque, "opaque", "Opaque"},
};

constexpr OptionRow<ImageCopyMode> copyModes[] = {
    {ImageCopyMode::Link, "link", "The link"},
    {ImageCopyMode::Image, "image", "The image itself"},
};

template <typename Option, std::size_t count>
QList<std::pair<Option, QString>> column(const OptionRow<Option> (&rows)[count], const char* OptionRow<Option>::*text)
{
    QList<std::pair<Option, QString>> texts;
    for (const auto& row : rows)
        texts.append({row.option, QString::fromUtf8(row.*text)});
    return texts;
}

} // namespace

JsonNames<ImageAspectRatio> jsonNames(ImageAspectRatio)
{
    return column(aspectRatios, &OptionRow<ImageAspectRatio>::value);
}

JsonNames<ImageBackground> jsonNames(ImageBackground)
{
    return column(backgrounds, &OptionRow<ImageBackground>::value);
}

JsonNames<ImageCopyMode> jsonNames(ImageCopyMode)
{
    return column(copyModes, &OptionRow<ImageCopyMode>::value);
}

ImageOptionLabels<ImageAspectRatio> aspectRatioLabels()
{
    return column(aspectRatios, &OptionRow<ImageAspectRatio>::label);
}

ImageOptionLabels<ImageBackground> backgroundLabels(ImageGenModel model)
{
    auto labels = column(backgrounds, &OptionRow<ImageBackground>::label);
    labels.removeIf([model](const auto& label) { return backgroundFor(model, label.first) != label.first; });
    return labels;
}

ImageOptionLabels<ImageCopyMode> copyModeLabels()
{
    return column(copyModes, &OptionRow<ImageCopyMode>::label);
}

ImageBackground backgroundFor(ImageGenModel model, ImageBackground wanted)
{
    const bool isOffered = wanted != ImageBackground::Transparent || infoOf(model).offersTransparency;
    return isOffered ? wanted : ImageBackground::Auto;
}

} // namespace orv
