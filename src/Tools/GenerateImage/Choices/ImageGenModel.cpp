#include "Tools/GenerateImage/Choices/ImageGenModel.h"

namespace orv {

const QList<ImageGenModelInfo>& imageGenModels()
{
    using enum ImageGenModelInfo::Speed;
    static const QList<ImageGenModelInfo> models{
        {
            .model = ImageGenModel::NanoBanana,
            .id = "nanoBanana",
            .slug = "google/gemini-3.1-flash-image",
            .label = "Nano Banana",
            .offersTransparency = true,
            .asset = "model-gemini",
            .tagline = "Fast all-rounder",
            .speed = Fast,
            .time = "~5–10s",
            .symbol = "bolt.fill",
            .description = "Gemini Flash Image — fast, great all-rounder",
            .priceNote = "≈ 4¢ / image",
        },
        {
            .model = ImageGenModel::Seedream,
            .id = "seedream",
            .slug = "bytedance-seed/seedream-4.5",
            .label = "Seedream",
            .offersTransparency = true,
            .asset = "model-seedream",
            .tagline = "Photo realism",
            .speed = Medium,
            .time = "~10–15s",
            .symbol = "camera.aperture",
            .description = "Seedream 4.5 — rich, photographic detail",
            .priceNote = "4¢ flat / image",
        },
        {
            .model = ImageGenModel::OpenAI,
            .id = "openai",
            .slug = "openai/gpt-image-2",
            .label = "OpenAI",
            .offersTransparency = false,
            .asset = "model-openai",
            .tagline = "Text & precise edits",
            .speed = Slow,
            .time = "~15–30s",
            .symbol = "circle.hexagongrid",
            .description = "GPT Image 2 — strong at text and precise instructions",
            .priceNote = "≈ 25¢ / image",
        },
    };
    return models;
}

const ImageGenModelInfo& infoOf(ImageGenModel model)
{
    return imageGenModels().at(static_cast<qsizetype>(model));
}

std::optional<ImageGenModel> modelWithSlug(const QString& slug)
{
    const auto found = std::ranges::find(imageGenModels(), slug, &ImageGenModelInfo::slug);
    return found == imageGenModels().end() ? std::nullopt : std::optional(found->model);
}

JsonNames<ImageGenModel> jsonNames(ImageGenModel)
{
    JsonNames<ImageGenModel> names;
    for (const ImageGenModelInfo& info : imageGenModels())
        names.append({info.model, info.id});
    return names;
}

} // namespace orv
