# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# The program's icon on Windows and macOS, with its version. Both icon
# files are rendered from data/example.valtrio.QelHighScoreLookup.svg by
# scripts/platform-icons and kept in the repository, since the builds there
# lack the tools that render them. (On Linux the desktop takes the icon
# from the icon theme, see data/CMakeLists.txt.)

if(WIN32)
    # An icon resource, which Explorer shows for qel-hs.exe and Windows uses
    # for its windows and task bar button, and the version information that
    # the file's properties show.
    set(QELHS_ICO ${PROJECT_SOURCE_DIR}/data/windows/qel-hs.ico)
    configure_file(${PROJECT_SOURCE_DIR}/data/windows/qel-hs.rc.in
        ${PROJECT_BINARY_DIR}/windows/qel-hs.rc @ONLY)
    target_sources(qel-hs PRIVATE ${PROJECT_BINARY_DIR}/windows/qel-hs.rc)
elseif(APPLE)
    # The bundle's icon goes to Contents/Resources; Info.plist names it, with
    # the bundle's identifier and version.
    set(icns ${PROJECT_SOURCE_DIR}/data/macos/qel-hs.icns)
    target_sources(qel-hs PRIVATE ${icns})
    set_source_files_properties(${icns} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    set_target_properties(qel-hs PROPERTIES
        MACOSX_BUNDLE_BUNDLE_NAME "${QELHS_DISPLAY_NAME}"
        MACOSX_BUNDLE_GUI_IDENTIFIER ${QELHS_APP_ID}
        MACOSX_BUNDLE_ICON_FILE qel-hs.icns
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_COPYRIGHT "Copyright (c) 2026 The ${QELHS_DISPLAY_NAME} developers")
endif()
