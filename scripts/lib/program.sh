# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# Helpers for the scripts that run the real program: scripts/run, and on a
# display of their own, driving it as a person would, the screenshots and the
# tests that start the program. Sourced, not run. Each job has a file of its
# own beside this one; this brings them all in.

lib_dir="$(dirname "${BASH_SOURCE[0]}")"
source "$lib_dir/basics.sh"
source "$lib_dir/session.sh"
source "$lib_dir/samplesite.sh"
source "$lib_dir/processes.sh"
source "$lib_dir/x11windows.sh"
unset lib_dir
