#include "Tools/Shared/Copying/CopyButton.h"

#include "UI/Kit.h"

namespace orv {

Button CopyButton(const QString& title, const Copier& copier, Action copy)
{
    const auto labelFor = [title](bool copied) {
        return copied ? Label("Copied!", "checkmark") : Label(title, "doc.on.doc");
    };
    const View label = Dynamic([&copier] { return copier.copied(); }, labelFor)
                           .transition(Motion::spring(0.3, 0.6), 0.8)
                           .roomFor({labelFor(false), labelFor(true)})
                           .centered();
    return Button(label, std::move(copy)).prominent().named(title).observing(copier);
}

} // namespace orv
