# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# Packaging with CPack. On Linux this builds a Debian package:
#   cpack -G DEB            (run in the build folder)
# which installs the program to /usr/bin, its web engine plugin to
# /usr/lib/<triplet>/qel-hs, the manual page, the desktop entry, icons and
# AppStream metadata to /usr/share, and the copyright file and the Debian
# changelog to /usr/share/doc/qel-hs. tests/packaging/deb_install_test.sh
# checks the package with lintian, installs it and runs it.
#
# On Windows and macOS CPack keeps its defaults here; cmake/Deploy.cmake
# makes the install step carry Qt and its web engine, so that whatever
# CPack packs from it runs on its own.

set(CPACK_PACKAGE_NAME "${QELHS_PROGRAM_NAME}")
set(CPACK_PACKAGE_VENDOR "${QELHS_VENDOR}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Wrapped as it is shown: Debian's tools show the description as it stands,
# and lintian wants its lines under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [=[
Qel High Score Lookup shows the high-score page of a player of the game
Qel, looked up by name, from the game maker's web server in an embedded
web view. A compare panel shows a second player's page beside the first,
and an update window shows the maker's update notes and can download the
newer version of the program. The Websites menu opens the maker's sites
in the desktop's web browser.

The program reads no configuration and keeps nothing between runs: no
settings, no history, and no web cache or cookies on disk.]=])
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.valtrio.example/")
set(CPACK_PACKAGE_CONTACT "${QELHS_VENDOR} <packages@${QELHS_ORGANIZATION_DOMAIN}>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${QELHS_DISPLAY_NAME}")
# The package holds the program, not its debugging information.
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(CPACK_GENERATOR "DEB")
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

    set(CPACK_DEBIAN_PACKAGE_NAME "${QELHS_PROGRAM_NAME}")
    # A native package: the program's makers build it from their own tree,
    # so its version is the program's (no Debian revision), and its one
    # changelog is changelog.gz.
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
    # Not games: the program is no game (lintian holds that section for
    # packages with programs in /usr/games). It is a client of one web
    # server whose pages it shows in a web view and whose file it downloads,
    # which is what the web section holds (browsers, download tools).
    set(CPACK_DEBIAN_PACKAGE_SECTION "web")
    set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")

    # dpkg-shlibdeps reads the libraries that every ELF file in the package
    # links, the program and the plugin under lib/qel-hs alike, and turns
    # them into Depends on the Qt, C++ and system library packages.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    # What no file links but the program needs at run time, added to what
    # dpkg-shlibdeps finds: Qt's X11 platform plugin. The web engine's helper
    # process (libqt6webenginecore6-bin) is not named here: the engine
    # library's shlibs entry already brings it, with its version.
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    # The site links open the browser through xdg-open; without it a site
    # link only says that the site could not be opened. Qt's own catalogues
    # put its dialogs and buttons in the user's language; without them they
    # stay English, while the program's own texts, built into it, do not.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")

    # The copyright file and the changelog, where Debian keeps them for each
    # package. The changelog's first entry must be this version.
    set(debian_dir ${PROJECT_SOURCE_DIR}/data/debian)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_dir}/changelog)
    file(STRINGS ${debian_dir}/changelog changelog_top LIMIT_COUNT 1)
    string(FIND "${changelog_top}" "${QELHS_PROGRAM_NAME} (${PROJECT_VERSION}) " at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "data/debian/changelog does not begin with version ${PROJECT_VERSION}")
    endif()
    set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${QELHS_PROGRAM_NAME})
    qelhs_install_gzipped(${debian_dir}/changelog changelog DESTINATION ${doc_dir})
    install(FILES ${debian_dir}/copyright DESTINATION ${doc_dir})

    # A stripped build (the package's) also loses the compilers' version
    # notes in the .comment section, as Debian's own packages do.
    get_directory_property(plugin_dir DIRECTORY src DEFINITION QELHS_PLUGIN_INSTALL_DIR)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(file IN ITEMS \"${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:qel-hs>\"
                                  \"${plugin_dir}/$<TARGET_FILE_NAME:qelhs_webengine>\")
                execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\" COMMAND_ERROR_IS_FATAL ANY)
            endforeach()
        endif()")
endif()

include(CPack)
