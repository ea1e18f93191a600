#include "UI/Views/Images.h"

#include "UI/Shapes.h"
#include "UI/Symbols.h"
#include "UI/Views/Text.h"

namespace orv {
namespace {

class SymbolElement : public Element {
public:
    explicit SymbolElement(const Value<QString>& name)
    {
        follow(name, [this](const QString& now) {
            if (std::exchange(m_name, now) != now)
                update();
        });
    }

private:
    [[nodiscard]] QSize contentSize(int) const override
    {
        const int side = qRound(textFont().pixelSize() * 1.1);
        return {side, side};
    }

    void paintContent(QPainter& painter, const QRect& rect) override
    {
        if (!m_name.isEmpty())
            drawSymbol(painter, m_name, aligned(contentSize(0), rect, box().alignment), foreground(),
                       textFont().weight());
    }

    [[nodiscard]] QAccessible::Role accessibleRole() const override
    {
        return handlers().click ? QAccessible::Button : QAccessible::Graphic;
    }

    QString m_name;
};

class PictureElement : public Element {
public:
    PictureElement(const Value<QImage>& image, Picture::Mode mode)
        : m_aspect(mode == Picture::Mode::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding)
    {
        follow(image, [this](const QImage& now) {
            if (now.cacheKey() == m_key)
                return;
            m_key = now.cacheKey();
            // Painted through a brush, which takes a 1-bit image for a stipple in the brush's colour; and scaled, which
            // keeps such an image in 1 bit, dithered.
            m_image = now.depth() == 1 ? now.convertToFormat(now.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                   : QImage::Format_RGB32)
                                       : now;
            m_scaled = {};
            update();
        });
    }

private:
    void paintContent(QPainter& painter, const QRect& rect) override
    {
        if (m_image.isNull() || rect.isEmpty())
            return;
        const QRect target =
            aligned(m_image.size().scaled(rect.size(), m_aspect).expandedTo({1, 1}), rect, Qt::AlignCenter);
        const QRect shown = target.intersected(rect);
        const QSize pixels = shown.size() * devicePixelRatio();
        if (m_scaled.size() != pixels) {
            const double zoom = m_image.width() / double(target.width());
            const QRectF source((shown.topLeft() - target.topLeft()) * zoom, QSizeF(shown.size()) * zoom);
            m_scaled = (shown == target ? m_image : m_image.copy(source.toAlignedRect().intersected(m_image.rect())))
                           .scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            m_scaled.setDevicePixelRatio(1);
        }

        // A brush rather than a clip, whose corners would be jagged.
        QBrush brush(m_scaled);
        brush.setTransform(
            QTransform::fromTranslate(shown.x(), shown.y())
                .scale(shown.width() / double(pixels.width()), shown.height() / double(pixels.height())));
        fillRounded(painter, shown, look().radius, brush);
    }

    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::Graphic; }

    Qt::AspectRatioMode m_aspect;
    qint64 m_key = 0;
    QImage m_image;
    QImage m_scaled;
};

} // namespace

Symbol::Symbol(const Value<QString>& name)
    : ViewOf(new SymbolElement(name))
{
    centered();
}

Row Label(const Value<QString>& title, const Value<QString>& symbol)
{
    return Row{Symbol(symbol), Text(title)}.spacing(6);
}

View Artwork(const QString& name)
{
    auto* element = new Element;
    element->handlers().paint = [name](QPainter& painter, const QRectF& rect) { drawArtwork(painter, name, rect); };
    return element;
}

Picture::Picture(const Value<QImage>& image, Mode mode)
    : ViewOf(new PictureElement(image, mode))
{
}

View Canvas(std::function<void(QPainter&, const QRectF&)> paint)
{
    return View(new Element).painting(std::move(paint));
}

View KeyCap(const QString& label, KeyCapSize size)
{
    if (size == KeyCapSize::Small)
        return Text(label).style(TextStyle::Caption2).semibold().padding(4, 1).radius(4).background(Theme::white(0.22));

    const auto paintKey = [](QPainter& painter, const QRectF& rect) {
        const QRectF face = rect.adjusted(0, 0, 0, -2.5);
        QLinearGradient shine(face.topLeft(), face.bottomLeft());
        shine.setColorAt(0, Theme::white(0.20));
        shine.setColorAt(1, Theme::white(0.06));
        fillRounded(painter, face, 6, shine);
        strokeInside(painter, face, 6, Theme::white(0.22), 0.75);
    };
    return Text(label)
        .fontSize(12)
        .semibold()
        .color(Theme::white())
        .centered()
        .padding({9, 4, 9, 6})
        .background(Theme::black(0.55))
        .radius(6)
        .painting(paintKey);
}

Row KeyCaps(const QStringList& labels, KeyCapSize size)
{
    const Row row = Row().spacing(size == KeyCapSize::Small ? 2 : 6);
    for (const QString& label : labels)
        row.add(KeyCap(label, size));
    return row;
}

} // namespace orv
