# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
#
# Hardening for the builds that are shipped, the same as Debian's own
# packages get from dpkg-buildflags: checked buffer functions
# (_FORTIFY_SOURCE, which needs the optimiser, so only where the build type
# optimises), a stack protector, relocations made read-only after start-up
# (RELRO with immediate binding), and position-independent executables
# (for every build, as Qt asks for them anyway). Debug builds and builds
# with sanitizers go without the rest: the sanitizers bring checks of their
# own in place of the checked functions, and none of it helps while
# debugging.
#
# Included before the targets are made, so that it applies to all of them.

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)

set(QELHS_HARDENED_CONFIGS Release RelWithDebInfo MinSizeRel)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
    set(QELHS_HARDENED_CONFIGS "")
endif()

if(QELHS_HARDENED_CONFIGS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT WIN32)
    list(JOIN QELHS_HARDENED_CONFIGS "," hardened_configs)
    set(hardened "$<CONFIG:${hardened_configs}>")
    # A toolchain may define _FORTIFY_SOURCE already, at another level.
    add_compile_options(
        "$<${hardened}:-U_FORTIFY_SOURCE>"
        "$<${hardened}:-D_FORTIFY_SOURCE=2>"
        "$<${hardened}:-fstack-protector-strong>")
    # RELRO and BIND_NOW are ELF linker options; Apple's linker has neither.
    if(NOT APPLE)
        add_link_options("$<${hardened}:LINKER:-z,relro,-z,now>")
    endif()
endif()
