#include "Tools/GenerateImage/Panel/GeneratedImageResult.h"

#include "Core/Text/RelativeDates.h"
#include "Tools/GenerateImage/History/MonthlyCounter.h"

namespace orv {

QString GeneratedImageResult::status(ImageCopyMode copyMode) const
{
    QStringList parts;
    // A new image copies itself; a reopened one waits to be asked.
    if (const std::optional<ImageCopyMode> copied = isReopened ? lastCopied : copyMode)
        parts.append(copied == ImageCopyMode::Link ? "Link copied" : "Image copied");
    parts.append(entry.savedPath ? "Saved to your Desktop" : "Desktop save failed — use the link");
    return parts.join(" · ");
}

QString GeneratedImageResult::meta(int remaining) const
{
    QStringList parts{
        entry.modelLabel,
        QString("%1×%2").arg(image.width()).arg(image.height()),
        QString("%1 of %2 left this month").arg(remaining).arg(MonthlyCounter::allowance),
    };
    if (entry.expiresAt)
        parts.append("link live until " + abbreviatedDate(*entry.expiresAt));
    return parts.join(" · ");
}

} // namespace orv
