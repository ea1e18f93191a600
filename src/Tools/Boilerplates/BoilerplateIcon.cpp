#include "Tools/Boilerplates/BoilerplateIcon.h"

namespace orv {

View BoilerplateIcon(const Boilerplate& boilerplate, int size)
{
    if (boilerplate.iconAsset)
        return Artwork(*boilerplate.iconAsset).size(size, size);
    return Symbol(boilerplate.iconSymbol).fontSize(qRound(0.7 * size)).color(Theme::blue).size(size, size).centered();
}

} // namespace orv
