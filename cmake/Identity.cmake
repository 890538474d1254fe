# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# Who the program is, for every part of the build that names it: the
# executable, the plugin's and the documents' folders, the package, the
# macOS bundle, the Windows version resource, the desktop file, the icon and
# the metadata, and the program itself (src/config/aboutprogram.cpp). Its
# version is the project's (CMakeLists.txt). Included right after project().

# The program's name: its executable's and its package's, the folder of its
# plugin and of its documents, the one --version prints, and the one that
# begins each line it writes to standard error.
set(QELHS_PROGRAM_NAME qel-hs)
# The name a user reads, the same in every language: the lookup window's
# title and every message box's, the bundle's and the installer's.
set(QELHS_DISPLAY_NAME "Qel High Score Lookup")
# The application's id: the name of its desktop file, icon and metadata, its
# Wayland app_id, and its bundle identifier on macOS.
set(QELHS_APP_ID example.valtrio.QelHighScoreLookup)
# The maker, and the domain of the maker's name that Qt keys the
# application to.
set(QELHS_VENDOR "Valtrio Software")
set(QELHS_ORGANIZATION_DOMAIN valtrio.example)
