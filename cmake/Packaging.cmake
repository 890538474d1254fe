# Packaging with CPack. On Linux this builds a Debian package:
#   cpack -G DEB            (run in the build folder)
# which installs the program to /usr/bin, its web engine plugin to
# /usr/lib/.../qel-hs and the desktop entry, icons and AppStream metadata to
# /usr/share.
#
# On Windows and macOS CPack keeps its defaults here. A package there must
# also carry Qt itself: windeployqt would copy the Qt DLLs, the platform and
# image format plugins, QtWebEngineProcess.exe with its resources and
# translations next to qel-hs.exe (and the web engine plugin's own Qt
# dependencies); macdeployqt would do the same inside qel-hs.app, putting the
# frameworks under Contents/Frameworks and the plugins under Contents/PlugIns,
# with QtWebEngineCore.framework bringing its helper app. Neither is wired up
# yet.

set(CPACK_PACKAGE_NAME "qel-hs")
set(CPACK_PACKAGE_VENDOR "Valtrio Software")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Qel High Score Lookup shows the high-score page of a Qel player, looked up by name, from the game maker's web server in an embedded web view. A compare panel shows a second player's page beside the first, and an update window shows the update notes and can download the newer version of the program.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.valtrio.example/")
set(CPACK_PACKAGE_CONTACT "Valtrio Software <packages@valtrio.example>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Qel High Score Lookup")
# The package holds the program, not its debugging information.
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

    set(CPACK_DEBIAN_PACKAGE_NAME "qel-hs")
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
    set(CPACK_DEBIAN_PACKAGE_SECTION "games")
    set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")

    # dpkg-shlibdeps reads the libraries that every ELF file in the package
    # links, the program and the plugin under lib/qel-hs alike, and turns
    # them into Depends on the Qt, C++ and system library packages.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # What no file links but the program needs at run time: the web engine's
    # helper process (QtWebEngineProcess) and Qt's X11 platform plugin. They
    # are added to what dpkg-shlibdeps finds.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6webenginecore6-bin, qt6-qpa-plugins")
endif()

include(CPack)
