# `cmake --install`, and the Debian package that `cpack` makes of it.
include(GNUInstallDirs)

install(TARGETS orv)

configure_file(packaging/orv.desktop.in "packaging/${ORV_APP_ID}.desktop" @ONLY)
# The prefix is known only as it installs: `cmake --install --prefix`, or the package's.
set(entry "${PROJECT_BINARY_DIR}/packaging/installed/${ORV_APP_ID}.desktop")
install(CODE "
    file(READ \"${PROJECT_BINARY_DIR}/packaging/${ORV_APP_ID}.desktop\" entry)
    string(REPLACE \"\\nExec=orv\\n\" \"\\nExec=\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/orv\\n\" entry \"\${entry}\")
    file(WRITE \"${entry}\" \"\${entry}\")")
install(FILES "${entry}" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES resources/artwork/logo.svg
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps" RENAME "${ORV_APP_ID}.svg")

# The notices of what is compiled into the executable, as the installed packages give them.
set(embedded bootstrap-icons qcoro-qt6-dev)
set(notices "Orv's executable includes parts of the following works.\n")
foreach(package IN LISTS embedded)
    if(EXISTS "/usr/share/doc/${package}/copyright")
        file(READ "/usr/share/doc/${package}/copyright" notice)
        string(APPEND notices "\n==== ${package} ====\n\n${notice}")
    else()
        message(WARNING "No licence notice of ${package} was found. Add it to any copy of Orv that you pass on.")
    endif()
endforeach()
file(WRITE "${PROJECT_BINARY_DIR}/packaging/copyright" "${notices}")
install(FILES "${PROJECT_BINARY_DIR}/packaging/copyright" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/orv")

# The project, which names no mail address of its own: the .invalid domain is reserved for just that (RFC 2606), and
# points at no person. A distributor gives their own.
set(ORV_MAINTAINER "The Orv project <packages@orv.invalid>" CACHE STRING
    "The package's maintainer, as \"Name <address>\"")
if(NOT ORV_MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "ORV_MAINTAINER must read \"Name <address>\", not \"${ORV_MAINTAINER}\".")
endif()

# The changelog's newest entry must be of this version, so that it is raised with it.
file(STRINGS packaging/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^orv \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog begins \"${newest}\": give it an entry for ${PROJECT_VERSION} first.")
endif()

# Debian wants both compressed, the same at every build.
configure_file(packaging/changelog packaging/changelog @ONLY)
configure_file(packaging/orv.1.in packaging/orv.1 @ONLY)
set(compressed)
foreach(name changelog orv.1)
    add_custom_command(OUTPUT "packaging/${name}.gz"
        COMMAND gzip -9nc "packaging/${name}" > "packaging/${name}.gz"
        DEPENDS "${PROJECT_BINARY_DIR}/packaging/${name}" VERBATIM)
    list(APPEND compressed "packaging/${name}.gz")
endforeach()
# Built with the executable, so that what installs the one finds the others.
add_custom_target(orv-documents DEPENDS ${compressed})
add_dependencies(orv orv-documents)
install(FILES "${PROJECT_BINARY_DIR}/packaging/changelog.gz" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/orv")
install(FILES "${PROJECT_BINARY_DIR}/packaging/orv.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orv)
set(CPACK_PACKAGE_CONTACT "${ORV_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION "A tray utility whose tools are each one global shortcut away.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORV_SITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, and so is invisible to dpkg-shlibdeps. Qt's X11 platform plugin needs no entry: it comes
# with libqt6gui6, which dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, fonts-inter, fonts-jetbrains-mono, fonts-dancingscript")
get_property(lazy_packages GLOBAL PROPERTY ORV_LAZY_PACKAGES)
foreach(package IN LISTS lazy_packages)
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${package}")
endforeach()
# The sounds of notifications and of a finished task are the freedesktop theme's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "ca-certificates, fonts-noto-color-emoji, libsecret-tools, sound-theme-freedesktop, xdg-utils")
include(CPack)
