#include "Tools/Shared/Copying/CopyButton.h"

namespace orv {

Button CopyButton(const QString& title, const Copier& copier, Action copy)
{
    const auto label = [&copier, title] { return copier.copied() ? QString("Copied!") : title; };
    const auto symbol = [&copier] { return QString(copier.copied() ? "checkmark" : "doc.on.doc"); };
    return Button(label, symbol, std::move(copy)).prominent().small().observing(copier);
}

} // namespace orv
