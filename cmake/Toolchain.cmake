# Compiler and linker settings for every target of the project.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

option(ORV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ORV_FUZZ "Report coverage to libFuzzer; only the fuzz targets then link" OFF)
# On for development and CI, where a warning must be mended at once; off for a user's build, so that a newer compiler's
# or Qt's new warning is reported and the build goes on.
option(ORV_WARNINGS_AS_ERRORS "Stop the build at any warning" OFF)

# Designated initialisers leave members at their defaults on purpose. -fPIC holds for executables too, so that one
# precompiled header serves every target.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
if(ORV_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)
add_compile_definitions(QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_BEFORE=0x060400)

if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
    add_compile_options(-fstack-protector-strong -fstack-clash-protection -ffunction-sections -fdata-sections)
    add_compile_definitions(_FORTIFY_SOURCE=2)
    add_link_options(-pie LINKER:-z,relro,-z,now,-z,noexecstack,--gc-sections,--as-needed)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(ORV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache; the sloppiness lets it see through the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
