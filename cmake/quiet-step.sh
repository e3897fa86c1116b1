#!/bin/sh
# Runs one build step and shows what it printed only when it fails: the tools' banners and
# closing lines stay out of a good build's log.
log=$(mktemp "${TMPDIR:-/tmp}/q3v-step.XXXXXX") || exit 1
"$@" >"$log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || cat "$log"
rm -f "$log"
exit "$rc"
