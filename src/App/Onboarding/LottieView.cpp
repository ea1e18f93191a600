#include "App/Onboarding/LottieView.h"

#include "Core/Storage/Files.h"

#include <QPainter>

#include <rlottie.h>

namespace orv {

namespace {

class LottieElement : public Element {
public:
    explicit LottieElement(std::unique_ptr<rlottie::Animation> animation)
        : m_animation(std::move(animation))
    {
        const std::chrono::milliseconds length(qRound(m_animation->duration() * 1000));
        handlers().appear = [this, length] { m_progress.animateTo(1, Motion::linear(length)); };
    }

private:
    void paintContent(QPainter& painter, const QRect& rect) override
    {
        QImage frame(rect.size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        if (frame.isNull())
            return;
        frame.fill(Qt::transparent);
        const rlottie::Surface surface(reinterpret_cast<uint32_t*>(frame.bits()), frame.width(), frame.height(),
                                       frame.bytesPerLine());
        m_animation->renderSync(m_animation->frameAtPos(m_progress.value()), surface);
        painter.drawImage(rect, frame);
    }

    std::unique_ptr<rlottie::Animation> m_animation;
    Animated m_progress{0, [this] { update(); }};
};

} // namespace

View LottieView(const QString& name)
{
    const Result<QByteArray> json = readRegularFile(":/animations/" + name + ".json");
    // The player caches what it has parsed under the name.
    auto animation = json ? rlottie::Animation::loadFromData(json->toStdString(), name.toStdString()) : nullptr;
    return animation ? new LottieElement(std::move(animation)) : new Element;
}

} // namespace orv
