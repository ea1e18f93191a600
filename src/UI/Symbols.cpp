#include "UI/Symbols.h"

#include "Base/Log.h"

#include <QCache>
#include <QDir>
#include <QSvgRenderer>

#include <cmath>

namespace orv {
namespace {

constexpr double symbolUnits = 16;
constexpr qsizetype cacheBytes = 8 << 20;
constexpr int largestRaster = 1024;

/// The drawings in one folder of the resources, by name.
class Catalogue {
public:
    explicit Catalogue(const QString& folder)
        : m_folder(folder)
    {
        for (const QString& file : m_folder.entryList({"*.svg"}))
            m_names.insert(file.chopped(4));
    }

    bool contains(const QString& name) const { return m_names.contains(name); }

    /// Empty for an unknown name, which is logged the first time.
    QByteArray source(const QString& name)
    {
        QFile file(m_folder.filePath(name + ".svg"));
        if (contains(name) && file.open(QIODevice::ReadOnly))
            return file.readAll();
        if (!m_reported.contains(name))
            logLine(QString("Orv: nothing named \"%1\" among the %2").arg(name, m_folder.dirName()));
        m_reported.insert(name);
        return {};
    }

private:
    QDir m_folder;
    QSet<QString> m_names;
    QSet<QString> m_reported;
};

Catalogue& symbols()
{
    static Catalogue catalogue(":/symbols");
    return catalogue;
}

Catalogue& artwork()
{
    static Catalogue catalogue(":/artwork");
    return catalogue;
}

QImage cached(const QString& key, const std::function<QImage()>& render)
{
    static QCache<QString, QImage> cache(cacheBytes);
    if (const QImage* image = cache.object(key))
        return *image;
    QImage image = render();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

/// Where a drawing goes, and how many pixels it is rendered with.
struct Raster {
    QRectF target;
    QSize pixels;
};

/// At rest, a drawing lies exactly on the device's pixels. While it is scaled or turned it must glide between them, so
/// it is rendered larger, in a few sizes that the frames of an animation share, and filtered down.
Raster rasterFor(const QPainter& painter, const QRectF& box)
{
    const QTransform toDevice = painter.deviceTransform();
    const QSizeF exact = box.size() * std::hypot(toDevice.m11(), toDevice.m12());
    const double longest = std::max(exact.width(), exact.height());

    if (painter.worldTransform().type() <= QTransform::TxTranslate && longest <= largestRaster) {
        const QSize pixels = exact.toSize();
        const QPointF corner = toDevice.map(box.center()) - QPointF(pixels.width(), pixels.height()) / 2;
        return {toDevice.inverted().mapRect(QRectF(corner.toPoint(), pixels)), pixels};
    }
    const double side = std::min<double>(std::ceil(longest * 1.5 / 8) * 8, largestRaster);
    return {box, longest > 0 ? (exact * side / longest).toSize() : QSize()};
}

void drawSmoothly(QPainter& painter, const QRectF& target, const QImage& image)
{
    const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
}

/// The drawing with its lines wider by `extra` units. Our own lines are strokes; Bootstrap's are filled outlines.
QByteArray thickened(QByteArray svg, double extra)
{
    const bool stroked = svg.contains("stroke=");
    const QByteArray attributes = stroked
        ? "stroke-width='" + QByteArray::number(1 + extra) + "' "
        : "stroke='#000' stroke-linejoin='round' stroke-width='" + QByteArray::number(extra) + "' ";
    return extra > 0 ? svg.replace("<svg ", "<svg " + attributes) : svg;
}

double extraWidth(const QString& name, QFont::Weight weight)
{
    // More ink on a solid symbol would only close up what is cut out of it.
    if (name.endsWith(".fill"))
        return 0;
    // A bare unit is too faint beside regular text of the same size.
    return std::max(0.0, 0.15 + (int(weight) - int(QFont::Normal)) * 0.0017);
}

/// How much ink each pixel gets, with `margin` pixels around the symbol for thickened strokes. Qt SVG has no masks, so
/// the symbol is drawn on white and its darkness taken as ink: that lets a white shape cut into a black one.
QImage renderInk(const QString& name, QFont::Weight weight, int side, int margin)
{
    QByteArray svg = symbols().source(name);
    if (svg.isEmpty())
        svg = symbols().source("app");

    QImage paper(side + 2 * margin, side + 2 * margin, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    QSvgRenderer(thickened(svg, extraWidth(name, weight))).render(&painter, QRectF(margin, margin, side, side));
    painter.end();

    QImage ink(paper.size(), QImage::Format_Alpha8);
    for (int y = 0; y < paper.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(paper.constScanLine(y));
        std::transform(row, row + paper.width(), ink.scanLine(y), [](QRgb pixel) { return 255 - qGreen(pixel); });
    }
    return ink;
}

QImage tinted(const QImage& ink, const QColor& color)
{
    QImage image(ink.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, ink);
    return image;
}

QRectF fitted(const QSizeF& shape, const QRectF& box)
{
    QRectF rect({}, shape.scaled(box.size(), Qt::KeepAspectRatio));
    rect.moveCenter(box.center());
    return rect;
}

} // namespace

void drawSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& color, QFont::Weight weight)
{
    const Raster raster = rasterFor(painter, fitted({1, 1}, box));
    if (raster.pixels.isEmpty())
        return;

    const int side = raster.pixels.width();
    const int margin = int(std::ceil(side / symbolUnits));
    const QImage ink = cached(QString("symbol %1 %2 ").arg(side).arg(int(weight)) + name,
                              [&] { return renderInk(name, weight, side, margin); });
    const double outset = raster.target.width() * margin / side;
    drawSmoothly(painter, raster.target.adjusted(-outset, -outset, outset, outset), tinted(ink, color));
}

void drawArtwork(QPainter& painter, const QString& name, const QRectF& box)
{
    const QSizeF shape = artworkSize(name);
    if (shape.isEmpty())
        return;
    const Raster raster = rasterFor(painter, fitted(shape, box));
    if (raster.pixels.isEmpty())
        return;

    const auto render = [&] {
        QImage image(raster.pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        QSvgRenderer(artwork().source(name)).render(&imagePainter);
        return image;
    };
    const QString key = QString("artwork %1 %2 ").arg(raster.pixels.width()).arg(raster.pixels.height()) + name;
    drawSmoothly(painter, raster.target, cached(key, render));
}

bool hasSymbol(const QString& name)
{
    return symbols().contains(name);
}

bool hasArtwork(const QString& name)
{
    return artwork().contains(name);
}

QSizeF artworkSize(const QString& name)
{
    static QHash<QString, QSizeF> sizes;
    if (!sizes.contains(name)) {
        const QByteArray svg = artwork().source(name);
        sizes.insert(name, svg.isEmpty() ? QSizeF(0, 0) : QSvgRenderer(svg).viewBoxF().size());
    }
    return sizes.value(name);
}

} // namespace orv
