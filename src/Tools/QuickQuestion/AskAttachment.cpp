#include "Tools/QuickQuestion/AskAttachment.h"

#include "Core/Service/ClipboardImage.h"
#include "Tools/Shared/ImageData.h"

namespace orv {

std::optional<AskAttachment> AskAttachment::from(const QByteArray& bytes)
{
    const QImage image = decodedImage(bytes);
    if (image.isNull())
        return std::nullopt;
    const std::optional<QByteArray> png = isPNG(bytes) ? bytes : encodedAsPNG(image);
    if (!png)
        return std::nullopt;
    return AskAttachment{.png = *png, .thumbnail = thumbnailOf(image)};
}

} // namespace orv
