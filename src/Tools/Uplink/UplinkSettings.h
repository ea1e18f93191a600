#pragma once

#include "Core/Storage/JsonFile.h"
#include "Tools/Shared/ImageSource.h"

namespace orv {

struct UplinkChoices {
    ImageSource source = ImageSource::Clipboard;

    void fields(JsonFields& json) { json.required("source", source); }
};

/// Image to URL's one setting.
class UplinkSettings : public Stored<UplinkChoices> {
public:
    explicit UplinkSettings(const QString& path);
    static UplinkSettings& shared();
};

} // namespace orv
