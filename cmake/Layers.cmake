# orv_layer(<target> <folder below src/> [USES <library>...] [PRIVATELY <library>...])
#
# Makes a static library of every source in the folder. Its include path holds a link to that folder alone, so
# "Core/Storage/JsonFile.h" resolves only in targets that use Core, and an include that points up does not compile.
function(orv_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;PRIVATELY")
    set(root "${PROJECT_SOURCE_DIR}/src/${folder}")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp" "${root}/*.h")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(view "${PROJECT_BINARY_DIR}/include/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${view}/${parent}")
    file(CREATE_LINK "${root}" "${view}/${folder}" SYMBOLIC)

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    # CMake 3.25 does not run moc again when the glob finds a new header, unless its time stamp is gone.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    target_include_directories(${target} PUBLIC "${view}")
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
    if(ORV_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize-coverage=trace-pc)
    endif()
    if(NOT target STREQUAL "orv_base")
        target_precompile_headers(${target} REUSE_FROM orv_base)
    endif()
endfunction()

# orv_wayland_protocol(<target> <xml> <name>): the client header <name>.h and the message tables <name>.inc that
# wayland-scanner makes of the protocol file <xml>, in the current binary folder, for <target>.
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)
function(orv_wayland_protocol target xml name)
    add_custom_command(OUTPUT ${name}.h ${name}.inc DEPENDS "${xml}"
        COMMAND "${WAYLAND_SCANNER}" client-header "${xml}" ${name}.h
        COMMAND "${WAYLAND_SCANNER}" public-code "${xml}" ${name}.inc)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}.h" PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${name}.h")
endfunction()

# orv_wayland_server_protocol(<target> <xml> <name>): the compositor's header <name>.h of the protocol file <xml>, for a
# stand-in compositor. The message tables are the client's.
function(orv_wayland_server_protocol target xml name)
    add_custom_command(OUTPUT ${name}.h DEPENDS "${xml}" COMMAND "${WAYLAND_SCANNER}" server-header "${xml}" ${name}.h)
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${name}.h" PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/${name}.h")
endfunction()
