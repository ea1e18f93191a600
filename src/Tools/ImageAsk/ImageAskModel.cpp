#include "Tools/ImageAsk/ImageAskModel.h"

namespace orv {

ImageAskModel::ImageAskModel(Service& service, Clipboard& clipboard)
    : Conversation(service, clipboard)
{
}

void ImageAskModel::setCapture(QByteArray png, QImage preview)
{
    m_imagePNG = std::move(png);
    m_previewImage = std::move(preview);
    reset();
}

QList<ClipboardImage> ImageAskModel::images() const
{
    return {ClipboardImage::png(m_imagePNG, "capture.png")};
}

} // namespace orv
