# Libraries that Orv loads when it first needs them rather than at start (src/Base/LazyLibrary.h).
#
#   orv_lazy_library(TARGET PREFIX MODULE)
#
# finds the pkg-config MODULE, gives TARGET its headers and the macro ORV_<PREFIX>_SONAME, the name that the library is
# loaded by, and lists the Debian package that holds it as a dependency of Orv's, which dpkg-shlibdeps cannot see.
function(orv_lazy_library target prefix module)
    pkg_check_modules(${prefix} REQUIRED ${module})
    list(GET ${prefix}_LINK_LIBRARIES 0 library)
    file(REAL_PATH "${library}" library)
    execute_process(COMMAND "${CMAKE_OBJDUMP}" -p "${library}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    if(NOT headers MATCHES "SONAME +([^ \n]+)")
        message(FATAL_ERROR "${library} names no SONAME.")
    endif()
    set(soname "${CMAKE_MATCH_1}")
    target_include_directories(${target} SYSTEM PRIVATE ${${prefix}_INCLUDE_DIRS})
    target_compile_definitions(${target} PRIVATE ORV_${prefix}_SONAME="${soname}")

    find_program(DPKG_QUERY dpkg-query)
    if(DPKG_QUERY)
        execute_process(COMMAND "${DPKG_QUERY}" -S "${library}" OUTPUT_VARIABLE owner ERROR_QUIET
                        OUTPUT_STRIP_TRAILING_WHITESPACE)
        string(REGEX MATCH "^[^:]+" package "${owner}")
        if(package)
            set_property(GLOBAL APPEND PROPERTY ORV_LAZY_PACKAGES "${package}")
        endif()
    endif()
endfunction()
