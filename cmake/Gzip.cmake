# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# qelhs_install_gzipped(<source> <name> DESTINATION <folder>)
# Compresses <source> at build time to <name>.gz, as Debian keeps manual
# pages and changelogs (gzip -9n: the best compression, and no file name or
# time stamp inside, so that the same source gives the same file), and
# installs it to <folder>.

find_program(GZIP gzip)

function(qelhs_install_gzipped source name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "DESTINATION" "")
    if(NOT GZIP)
        message(FATAL_ERROR "gzip is needed to compress ${name}")
    endif()
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name})
    add_custom_command(
        OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${GZIP} -9nf ${plain}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    string(MAKE_C_IDENTIFIER "qelhs_gzip_${name}" target)
    add_custom_target(${target} ALL DEPENDS ${plain}.gz)
    install(FILES ${plain}.gz DESTINATION ${arg_DESTINATION})
endfunction()
