#include "UI/Symbols.h"

#include "Support/Testing.h"

#include <QDir>

namespace orv {
namespace {

QImage picture(const std::function<void(QPainter&)>& draw, double scale = 1)
{
    QImage image(QSize(40, 40) * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

QImage symbol(const QString& name, QFont::Weight weight = QFont::Normal)
{
    return picture([&](QPainter& painter) { drawSymbol(painter, name, {4, 4, 32, 32}, Qt::red, weight); });
}

/// The share of the picture that is covered.
double coverage(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qAlpha(image.pixel(x, y)) / 255.0;
    return sum / (image.width() * image.height());
}

QStringList namesIn(const QString& folder)
{
    QStringList names;
    for (const QString& file : QDir(folder).entryList({"*.svg"}))
        names << file.chopped(4);
    return names;
}

TEST(Symbols, EveryRowOfTheTableAndEveryDrawingShowsSomething)
{
    QStringList names = namesIn(":/symbols");
    for (const QByteArray& row : contentsOf(":/symbols/table.txt").split('\n')) {
        if (!row.isEmpty() && !row.startsWith('#'))
            names << row.split(' ').first();
    }
    ASSERT_THAT(names, testing::IsSupersetOf({"trash", "wand.and.stars"}));
    for (const QString& name : names) {
        EXPECT_TRUE(hasSymbol(name)) << qPrintable(name);
        EXPECT_GT(coverage(symbol(name)), 0.02) << qPrintable(name);
    }
    for (const QString& name : namesIn(":/artwork")) {
        const QImage image = picture([&](QPainter& painter) { drawArtwork(painter, name, {0, 0, 40, 40}); });
        EXPECT_GT(coverage(image), 0.05) << qPrintable(name);
    }
}

TEST(Symbols, AnUnknownNameDrawsTheFallbackAndIsLoggedOnce)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(symbol("../artwork/logo"), symbol("app"));
    symbol("../artwork/logo", QFont::Bold);
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()).count("../artwork/logo"), 1);
    EXPECT_FALSE(hasArtwork("../symbols/app"));
}

TEST(Symbols, WeightThickensBothKindsOfOutline)
{
    for (const char* name : {"magnifyingglass", "viewfinder"})
        EXPECT_GT(coverage(symbol(name, QFont::Bold)), coverage(symbol(name)) * 1.2) << name;
}

TEST(Symbols, StayOnWholePixelsAtEveryScale)
{
    for (const double scale : {1.0, 1.5, 2.0}) {
        const auto at = [&](double offset) {
            return picture([&](QPainter& p) { drawSymbol(p, "plus", {4 + offset, 4, 32, 32}, Qt::red); }, scale);
        };
        EXPECT_EQ(at(0.2), at(0)) << scale;
        EXPECT_EQ(at(0).pixelColor(QPoint(20, 20) * scale), QColor(Qt::red)) << scale;
    }
}

} // namespace
} // namespace orv
