#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The Qt 6.8 leg's root takes its packages from where the host's apt takes
# them: checks what `scripts/test-qt68 --sources` makes of apt sources given
# in both of apt's formats, with Debian 13's suites in place of the host's,
# a disabled entry, a source-package entry and another release's entries
# passed over; without a security source the root has none; and the
# environment's mirror goes before the host's.
# Usage: qt68sources.sh SOURCE_DIR
set -euo pipefail
script="$1/scripts/test-qt68"
source "$1/scripts/lib/basics.sh"

codename="$(. /etc/os-release && echo "${ID:-}:${VERSION_CODENAME:-}")"
if [[ "$codename" != debian:?* ]]; then
    echo "SKIP: the host is not Debian, and its apt has no Debian mirror to take"
    exit 77
fi
codename="${codename#debian:}"
work="$(mktemp -d)"
at_exit rm -rf "$work"
mkdir "$work/parts"
cat >"$work/apt.conf" <<EOF
Dir::Etc::sourcelist "$work/sources.list";
Dir::Etc::sourceparts "$work/parts";
EOF
unset QELHS_DEBIAN_MIRROR QELHS_DEBIAN_SECURITY_MIRROR

# The sources that the root gets from the apt sources written before.
root_sources() {
    APT_CONFIG="$work/apt.conf" "$script" --sources 2>"$work/errors"
}

expect_sources() {
    local got
    got="$(root_sources)" || fail "$1: --sources failed: $(cat "$work/errors")"
    [[ "$got" == "$2" ]] || fail "$1: the root's sources are"$'\n'"$got"$'\n'"not"$'\n'"$2"
}

key=/usr/share/keyrings/debian-archive-keyring.gpg
release() {
    printf '%s\n' "Types: deb" "URIs: $1" "Suites: trixie trixie-updates" "Components: main" \
        "Signed-By: $key"
}
security() {
    printf '%s\n' "" "Types: deb" "URIs: $1" "Suites: trixie-security" "Components: main" \
        "Signed-By: $key"
}

# A one-line sources.list with options and a trailing slash, and a deb822
# file whose first entry is off.
cat >"$work/sources.list" <<EOF
# The local mirror.
deb-src http://sources.mirror.test/debian $codename main
deb [signed-by=$key] http://mirror.test:3142/debian/ $codename main contrib
deb http://old.mirror.test/debian oldrelease main
EOF
cat >"$work/parts/debian.sources" <<EOF
Types: deb
URIs: http://off.mirror.test/debian-security
Suites: $codename-security
Components: main
Enabled: no

Types: deb
URIs: http://mirror.test:3142/debian-security
Suites: $codename-updates $codename-security
Components: main
EOF
expect_sources "both formats" \
    "$(release http://mirror.test:3142/debian; security http://mirror.test:3142/debian-security)"

# The release from a deb822 file alone, and no security updates.
: >"$work/sources.list"
cat >"$work/parts/debian.sources" <<EOF
Types: deb
URIs: http://deb822.mirror.test/debian
Suites: $codename $codename-updates
Components: main
EOF
expect_sources "no security source" "$(release http://deb822.mirror.test/debian)"
grep -q "no source of security updates" "$work/errors" ||
    fail "no note that the root gets no security updates: $(cat "$work/errors")"

# The environment's mirror goes before the host's.
QELHS_DEBIAN_MIRROR=http://chosen.mirror.test/debian \
    expect_sources "QELHS_DEBIAN_MIRROR" "$(release http://chosen.mirror.test/debian)"

# No Debian source at all: the leg says what to set.
: >"$work/parts/debian.sources"
if root_sources >/dev/null; then
    fail "--sources succeeded with no Debian source"
fi
grep -q "QELHS_DEBIAN_MIRROR" "$work/errors" || fail "no word of QELHS_DEBIAN_MIRROR: $(cat "$work/errors")"
echo "PASS: the root's package sources follow the host's apt"
