#!/bin/sh
# The dynamic symbols a flash library defines must be exactly the listed exports.
#   check_exports.sh LIBRARY EXPECTED
set -eu
got=$(nm -D --defined-only "$1" | awk '{print $3}' | sort)
want=$(sort "$2")
if [ "$got" != "$want" ]; then
  echo "exports of $1 differ:"
  printf '%s\n' "$want" >/tmp/check_exports.$$.want
  printf '%s\n' "$got" | diff /tmp/check_exports.$$.want - || true
  rm -f /tmp/check_exports.$$.want
  exit 1
fi
echo "$(printf '%s\n' "$got" | wc -l) exports"
