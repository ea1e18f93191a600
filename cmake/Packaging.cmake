# `cmake --install`, and the Debian package that `cpack` makes of it.
include(GNUInstallDirs)

install(TARGETS orv)

configure_file(packaging/orv.desktop.in "packaging/${ORV_APP_ID}.desktop" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${ORV_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orv)
set(CPACK_PACKAGE_CONTACT "The Orv project" CACHE STRING "The package's maintainer, as \"Name <address>\"")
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
