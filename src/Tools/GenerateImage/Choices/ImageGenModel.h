#pragma once

#include "Core/Storage/Json.h"

namespace orv {

enum class ImageGenModel { NanoBanana, Seedream, OpenAI };

/// Everything that the service, the panel and the settings page say about one image model.
struct ImageGenModelInfo {
    enum class Speed { Fast, Medium, Slow };

    ImageGenModel model;
    QString id; ///< As the settings file has it.
    QString slug; ///< As requests and replies have it.
    QString label;
    bool offersTransparency;

    // On its tile in the chooser.
    QString asset;
    QString tagline;
    Speed speed;
    QString time;

    // On the settings page.
    QString symbol;
    QString description;
    QString priceNote;
};

/// In the order of the enumeration, which is the order of every list that shows them.
const QList<ImageGenModelInfo>& imageGenModels();
const ImageGenModelInfo& infoOf(ImageGenModel model);
std::optional<ImageGenModel> modelWithSlug(const QString& slug);

JsonNames<ImageGenModel> jsonNames(ImageGenModel);

} // namespace orv
