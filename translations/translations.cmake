# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The program's catalogues, one a language, for the program and its web
# engine plugin alike (src/CMakeLists.txt includes this once the targets
# exist, in their directory): the two are built, versioned and installed together,
# and the plugin's texts are looked up through the program's application
# object. lrelease turns them into .qm files that are built into the core
# library, so the program finds them wherever it runs from; Qt's own
# catalogues come from Qt (see src/startup/translations.h).
#
#   cmake --build build --target update_translations
#
# brings the .ts files up to date with the sources (lupdate); the test
# "catalogues" fails while one lacks a text or holds an unfinished one.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

# Every language that Qt's own catalogues (Debian's qt6-translations-l10n,
# Debian 12's and 13's together) have a qtbase catalogue for: the program
# speaks each of them whole, Qt's texts in its windows and --help included,
# and stays English in any other (see docs/design/languages.md). The README's
# and the manual page's lists, and the test "catalogues", follow this one.
set(QELHS_LANGUAGES
    ar bg ca cs da de es fa fi fr gd he hr hu it ja ka ko lv nl nn pl pt_BR ru sk tr uk
    zh_CN zh_TW)
set(QELHS_TS_FILES "")
foreach(language IN LISTS QELHS_LANGUAGES)
    list(APPEND QELHS_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/qel-hs_${language}.ts)
endforeach()
# The targets whose texts the catalogues hold.
set(source_targets qel-hs qelhs_core qelhs_rules qelhs_webengine)
# No line numbers in the catalogues, which would change with every edit of a
# source file; no texts that the sources no longer have.
set(lupdate_options -locations none -no-obsolete)

# Their sources, as absolute paths, for Qt 6.4 and for the check.
set(QELHS_TRANSLATED_SOURCES "")
foreach(target IN LISTS source_targets)
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(files ${target} SOURCES)
    foreach(file IN LISTS files)
        get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${dir}")
        list(APPEND QELHS_TRANSLATED_SOURCES "${file}")
    endforeach()
endforeach()

if(Qt6LinguistTools_VERSION VERSION_LESS 6.7)
    qt_add_translations(qelhs_core
        TS_FILES ${QELHS_TS_FILES}
        SOURCES ${QELHS_TRANSLATED_SOURCES}
        RESOURCE_PREFIX /translations
        LUPDATE_OPTIONS ${lupdate_options})
else()
    # Qt 6.7 names the targets to scan; the form above would scan every
    # target of the project, the tests' among them.
    qt_add_translations(TARGETS qelhs_core
        SOURCE_TARGETS ${source_targets}
        TS_FILES ${QELHS_TS_FILES}
        RESOURCE_PREFIX /translations
        LUPDATE_OPTIONS ${lupdate_options})
endif()

# The list of the sources whose texts the catalogues hold, for the test that
# checks them.
list(JOIN QELHS_TRANSLATED_SOURCES "\n" sources_text)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/translated-sources.txt CONTENT "${sources_text}\n")
# And the languages, one a line, for the same test.
list(JOIN QELHS_LANGUAGES "\n" languages_text)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/languages.txt CONTENT "${languages_text}\n")
