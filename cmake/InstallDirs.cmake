# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# Where the installed files go: the GNU folders, with two changes for the
# program's private web engine plugin, which goes to
# ${CMAKE_INSTALL_LIBDIR}/qel-hs (the program's name, cmake/Identity.cmake) and which the program finds relative to its
# own folder, ${CMAKE_INSTALL_BINDIR}.
#
# - On Debian and its kin the plugin goes under the multiarch library folder
#   (lib/x86_64-linux-gnu/qel-hs), as Debian keeps a program's private
#   architecture-dependent files, also when the build is installed elsewhere
#   than /usr. CPack's Debian generator takes any shared object directly in
#   lib or usr/lib, or one folder below them, for a public library and adds
#   ldconfig calls to the package's maintainer scripts; it has no setting to
#   turn that off (short of shipping hand-made scripts), and a private plugin
#   folder needs no ldconfig.
# - On macOS the program is an app bundle, and the plugin goes inside it, to
#   qel-hs.app/Contents/PlugIns/qel-hs, so that the bundle carries, signs and
#   moves it as one. The program then looks for it in ../PlugIns/qel-hs
#   from Contents/MacOS.
#
# Included in place of GNUInstallDirs, before the targets are made.

include(GNUInstallDirs)

if(APPLE)
    set(CMAKE_INSTALL_BINDIR ${QELHS_PROGRAM_NAME}.app/Contents/MacOS)
    set(CMAKE_INSTALL_LIBDIR ${QELHS_PROGRAM_NAME}.app/Contents/PlugIns)
elseif(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
endif()
