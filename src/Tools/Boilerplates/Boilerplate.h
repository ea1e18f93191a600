#pragma once

#include "Core/Storage/Json.h"

#include <QString>

#include <optional>

namespace orv {

/// One project template: a folder of files whose names and text may hold the placeholder.
struct Boilerplate {
    /// Stands for the project's name.
    static constexpr auto placeholder = "__PROJECT_NAME__";
    static constexpr auto manifestName = "boilerplate.json";
    static constexpr auto defaultSymbol = "shippingbox.fill";
    /// Counting stops here, so that listing stays cheap however large a template is.
    static constexpr qint64 mostCountedFiles = 500;

    /// The optional file at the top of a template's folder.
    struct Manifest {
        std::optional<QString> name;
        std::optional<QString> icon;
        bool builtIn = false;

        void fields(JsonFields& json)
        {
            json.optional("name", name);
            json.optional("icon", icon);
            json.optional("builtIn", builtIn);
        }
    };

    QString id; ///< The folder's name.
    QString name;
    std::optional<QString> iconAsset;
    QString iconSymbol = defaultSymbol; ///< Drawn when there is no asset.
    QString folder;
    bool isBuiltIn = false;
    qint64 fileCount = 0;

    /// Every folder is a template. A manifest that cannot be understood counts as none.
    static Boilerplate load(const QString& folder);

    bool operator==(const Boilerplate&) const = default;
};

} // namespace orv
