#include "Tools/Shared/ImageSourceSection.h"

#include "UI/Kit.h"

namespace orv {

Section imageSourceSection(const Binding<ImageSource>& source, const QString& regionNote)
{
    return Section{
        Picker("When I press the shortcut", source,
               {{ImageSource::Clipboard, "Get Image from Clipboard"},
                {ImageSource::LiveSelection, "Get Image from Screenshot"}}),
        Note(regionNote).visible([source] { return source.get() == ImageSource::LiveSelection; }),
    }
        .header("Image source");
}

} // namespace orv
