# orv_embed_symbols(<target>)
#
# Compiles in the icons of the installed bootstrap-icons package that resources/symbols/table.txt names, each under its
# symbol's name: the row "trash trash3" becomes ":/symbols/trash.svg".
function(orv_embed_symbols target)
    find_path(ORV_BOOTSTRAP_ICONS terminal-fill.svg REQUIRED
        PATHS /usr/share /usr/local/share PATH_SUFFIXES bootstrap-icons/svg
        DOC "The folder that holds the SVG files of Bootstrap Icons")

    set(table "${PROJECT_SOURCE_DIR}/resources/symbols/table.txt")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${table}")
    file(STRINGS "${table}" rows REGEX "^[a-z]")

    set(staging "${CMAKE_CURRENT_BINARY_DIR}/symbols")
    foreach(row IN LISTS rows)
        separate_arguments(row)
        list(FILTER row INCLUDE REGEX ".")
        list(POP_FRONT row name icon)
        configure_file("${ORV_BOOTSTRAP_ICONS}/${icon}.svg" "${staging}/${name}.svg" COPYONLY)
        list(APPEND files "${staging}/${name}.svg")
    endforeach()
    qt_add_resources(${target} symbols PREFIX /symbols BASE "${staging}" FILES ${files})
endfunction()
