#include "UI/Views/LongText.h"

#include "Support/Testing.h"
#include "UI/Theme.h"

namespace orv {

TEST(LongText, LosesNothingAndEveryLineFits)
{
    const QFont font = Theme::font(TextStyle::Body);
    const QFontMetricsF metrics(font);
    for (const QString piece :
         {"Wide WORDS, mmm, and little ones. ", "W", "é👩‍💻", "short\u2028\u2028", "Привет мир "}) {
        const LongText text(piece.repeated(500), font, 300, 0);

        QString joined;
        for (int index = 0; index < text.lineCount(); ++index) {
            const QString line = text.line(index);
            ASSERT_LE(metrics.horizontalAdvance(line.trimmed()), 300) << line.toStdString();
            ASSERT_TRUE(line.isValidUtf16() && !line.endsWith(u'\u200D')) << line.toStdString();
            joined += line;
        }
        EXPECT_EQ(joined, piece.repeated(500).remove(QChar::LineSeparator));
    }
}

TEST(LongText, FindsThePlaceUnderAPoint)
{
    const LongText text(QString("abc\u2028").repeated(1000), Theme::font(TextStyle::Body), 300, 0);
    const int middle = text.extent().height() / 2 + 1;

    EXPECT_EQ(text.positionAt({-5, -5}), 0);
    EXPECT_EQ(text.positionAt(QPoint(0, middle)), 2000);
    EXPECT_EQ(text.positionAt(QPoint(299, middle)), 2003);
    EXPECT_EQ(text.positionAt({299, 1e6}), 3999);
}

} // namespace orv
