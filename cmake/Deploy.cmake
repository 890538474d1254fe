# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# On Windows and macOS the install step also copies Qt into the installed
# program, so that it runs, and CPack packs it, on a machine without Qt:
#   cmake --install build --prefix dist
#
# The program itself links no Qt WebEngine: its plugin qelhs_webengine does.
# Qt's deployment tools follow what the binaries they are given link, so
# they are given the plugin beside the program; only then do they bring Qt
# WebEngine's libraries, its helper process QtWebEngineProcess and its
# resources and translations. This goes through Qt's CMake deployment API
# (qt_deploy_runtime_dependencies, which Qt 6.4 has for both platforms; it
# runs windeployqt or macdeployqt). On Linux the system's packages provide
# Qt, and nothing is copied.
#
# Where the files go:
# - Windows: qel-hs.exe and the Qt DLLs in bin, the plugin in lib/qel-hs
#   (where the program looks, ../lib/qel-hs from bin), Qt's plugins in
#   plugins, the engine's resources in resources and its translations in
#   translations, with a qt.conf in bin that points Qt there.
# - macOS: everything inside qel-hs.app: the plugin in
#   Contents/PlugIns/qel-hs (see cmake/InstallDirs.cmake), the Qt frameworks
#   in Contents/Frameworks (QtWebEngineCore.framework holds the helper
#   process and the resources), Qt's plugins in Contents/PlugIns.

if(NOT (WIN32 OR APPLE))
    return()
endif()

option(QELHS_DEPLOY_QT "Copy the Qt libraries and the web engine into the installed program" ON)
if(NOT QELHS_DEPLOY_QT)
    return()
endif()

# Where src/ installs the plugin. The paths are relative to the install
# prefix, where the deployment tool runs, as in the scripts that Qt itself
# generates (the qt.conf that Windows gets is placed relative to the
# program's path).
get_directory_property(plugin_dir DIRECTORY src DEFINITION QELHS_PLUGIN_INSTALL_DIR)
if(NOT plugin_dir)
    message(FATAL_ERROR "src/CMakeLists.txt no longer sets QELHS_PLUGIN_INSTALL_DIR")
endif()
set(plugin "${plugin_dir}/$<TARGET_FILE_NAME:qelhs_webengine>")

if(APPLE)
    set(deploy_steps "
qt_deploy_runtime_dependencies(
    EXECUTABLE ${QELHS_PROGRAM_NAME}.app
    ADDITIONAL_MODULES \"${plugin}\"
)")
else()
    # windeployqt puts the helper process into its target folder, which the
    # deployment API makes the prefix, and the DLLs that the helper needs
    # into bin; Windows looks for a program's DLLs beside the program, and
    # Qt WebEngine for its helper in bin and beside qel-hs.exe. So the
    # helper goes to bin. (Later windeployqt versions put it there
    # themselves.)
    set(deploy_steps "
qt_deploy_runtime_dependencies(
    EXECUTABLE \"\${QT_DEPLOY_BIN_DIR}/$<TARGET_FILE_NAME:qel-hs>\"
    ADDITIONAL_MODULES \"${plugin}\"
    GENERATE_QT_CONF
)
file(GLOB helpers \"\${QT_DEPLOY_PREFIX}/QtWebEngineProcess*.exe\")
foreach(helper IN LISTS helpers)
    get_filename_component(name \"\${helper}\" NAME)
    file(RENAME \"\${helper}\" \"\${QT_DEPLOY_PREFIX}/\${QT_DEPLOY_BIN_DIR}/\${name}\")
endforeach()
if(NOT EXISTS \"\${QT_DEPLOY_PREFIX}/\${QT_DEPLOY_BIN_DIR}/QtWebEngineProcess.exe\"
   AND NOT EXISTS \"\${QT_DEPLOY_PREFIX}/\${QT_DEPLOY_BIN_DIR}/QtWebEngineProcessd.exe\")
    message(FATAL_ERROR \"windeployqt did not deploy QtWebEngineProcess\")
endif()")
endif()

# Qt 6.5 and later generate the script around the steps; with Qt 6.4 it
# includes Qt's deployment support itself.
if(COMMAND qt_generate_deploy_script)
    qt_generate_deploy_script(TARGET qel-hs OUTPUT_SCRIPT deploy_script CONTENT "${deploy_steps}")
else()
    set(deploy_script ${PROJECT_BINARY_DIR}/deploy/qel-hs-deploy-$<CONFIG>.cmake)
    file(GENERATE OUTPUT ${deploy_script}
        CONTENT "include(\"${QT_DEPLOY_SUPPORT}\")\n${deploy_steps}\n")
endif()
# After the program and the plugin are installed: this file is included
# after src/, and install steps run in the order they are declared.
install(SCRIPT ${deploy_script})
