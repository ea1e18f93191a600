#pragma once

#include "Tools/Shared/Conversation/Conversation.h"

namespace orv {

/// A conversation about one capture, which goes with every question and stays when the user starts over.
class ImageAskModel : public Conversation {
public:
    ImageAskModel(Service& service, Clipboard& clipboard);

    /// Null when the capture cannot be decoded.
    [[nodiscard]] const QImage& previewImage() const { return m_previewImage; }

    /// Begins a new conversation.
    void setCapture(QByteArray png, QImage preview);

private:
    [[nodiscard]] QList<ClipboardImage> images() const override;

    QByteArray m_imagePNG;
    QImage m_previewImage;
};

} // namespace orv
