#pragma once

#include "Core/Service/Service.h"
#include "Tools/GenerateImage/Choices/ImageOptions.h"
#include "Tools/GenerateImage/Photos/ReferenceImage.h"

namespace orv::GenerateImageClient {

struct Request {
    QString prompt;
    ImageGenModel model = ImageGenModel::NanoBanana;
    ImageAspectRatio aspectRatio = ImageAspectRatio::Auto;
    ImageBackground background = ImageBackground::Auto;
    QList<ReferenceImage> referenceImages; ///< The photos to edit; none for a new image.
};

struct Generated {
    QUrl remoteURL;
    QByteArray data;
    QString fileExtension;
    std::optional<double> cost;
    std::optional<QDateTime> expiresAt;
    QString modelSlug; ///< Of the model that served the request; empty when the service does not say.
};

/// Asks the service for an image, and fetches it from the link in the reply.
Task<Result<Generated>> generate(Service& service, Request request, Run run = {});

} // namespace orv::GenerateImageClient
