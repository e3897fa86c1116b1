#!/usr/bin/env bash
# Times the code generator on a generated unit of 1,000 functions and 1,000 initialised
# globals, then on ten times that, through `q3vrec run cg` (the fixture is built first and
# not timed). Prints milliseconds per run and microseconds per top-level item.
#   PASS=cgs GLOBALS=0 PARAMS=3 bench/cg/run.sh   the static model: three-parameter functions
#                                                 (its initialisers come later)
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${BIN:-$top/build/stage/bin}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PATH="$bin:$PATH"
runs="${RUNS:-5}"
pass="${PASS:-cg}"
globals="${GLOBALS:-1000}"
params="${PARAMS:-2}"
for scale in 1 10; do
    n=$((1000 * scale))
    g=$((globals * scale))
    python3 "$top/bench/cg/gen_unit.py" --functions "$n" --globals "$g" --params "$params" \
        > "$work/u$scale.txt"
    best=""
    for _ in $(seq "$runs"); do
        q3vrec build "$work/u$scale.txt" -o "$work/u" >/dev/null
        start=$(date +%s%N)
        q3vrec run "$pass" "$work/u" >/dev/null
        end=$(date +%s%N)
        t=$(((end - start) / 1000))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    items=$((n + g))
    awk -v s="$scale" -v t="$best" -v i="$items" -v n="$n" -v g="$g" -v p="$pass" \
        'BEGIN { printf "%s %2dx: %d functions + %d globals: %.1f ms (best of runs), %.2f us per item\n", p, s, n, g, t/1000, t/i }'
done
