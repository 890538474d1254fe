# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
# The local sample site, which stands in for the maker's server. Sourced, not
# run; needs basics.sh.

# Starts the sample site SAMPLE_SITE on a free port, writing each request it
# gets to LOG, and sends the web traffic of programs started from here on to
# it; the site's own options, such as --throttle BYTES:MS, may follow LOG.
# Sets SITE_PID and SITE_PORT.
start_sample_site() {
    local site="$1" log="$2"
    shift 2
    # Emptied here first: a site started again with the same LOG could
    # otherwise be read from the last one's line before it opens the file.
    : >"$log"
    "$site" --port 0 --log "$@" >"$log" &
    SITE_PID=$!
    wait_for grep -q '^listening on' "$log" || fail "the sample site did not start"
    SITE_PORT="$(sed -n 's/^listening on //p' "$log")"
    export http_proxy="http://127.0.0.1:$SITE_PORT" no_proxy=""
}

# Ends the sample site that start_sample_site started, if it runs.
stop_sample_site() {
    [[ -n "${SITE_PID:-}" ]] || return 0
    kill "$SITE_PID" 2>/dev/null || true
    wait "$SITE_PID" 2>/dev/null || true
    SITE_PID=""
}

# The site's log LOG holds a request for ADDRESS (a fixed string), or for an
# address that starts with it.
site_asked_for() {
    grep -qF -- "$2" "$1"
}

# The address that a lookup of the player NAME asks for, as the site logs
# it. Needs layout.env loaded.
lookup_address() {
    printf '%s%s' "$LOOKUP_ADDRESS" "$(percent_encoded "$1")"
}

# TEXT percent-encoded as a query value, as the program encodes a name:
# everything but letters, digits and -._~ as %XX of its UTF-8 bytes.
percent_encoded() {
    local LC_ALL=C text="$1" i char out=""
    for ((i = 0; i < ${#text}; i++)); do
        char="${text:i:1}"
        case "$char" in
            [A-Za-z0-9._~-]) out+="$char" ;;
            *) out+="$(printf '%%%02X' "'$char")" ;;
        esac
    done
    printf '%s' "$out"
}
