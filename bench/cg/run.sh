#!/usr/bin/env bash
# Times the code generator on a generated unit of 1,000 functions and 1,000 initialised
# globals, then on ten times that, through `q3vrec run cg` (the fixture is built first and
# not timed). Prints milliseconds per run and microseconds per top-level item.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${BIN:-$top/build/stage/bin}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export PATH="$bin:$PATH"
runs="${RUNS:-5}"
for scale in 1 10; do
    n=$((1000 * scale))
    python3 "$top/bench/cg/gen_unit.py" --functions "$n" --globals "$n" > "$work/u$scale.txt"
    best=""
    for _ in $(seq "$runs"); do
        q3vrec build "$work/u$scale.txt" -o "$work/u" >/dev/null
        start=$(date +%s%N)
        q3vrec run cg "$work/u" >/dev/null
        end=$(date +%s%N)
        t=$(((end - start) / 1000))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    items=$((2 * n))
    awk -v s="$scale" -v t="$best" -v i="$items" \
        'BEGIN { printf "%2dx: %d functions + %d globals: %.1f ms (best of runs), %.2f us per item\n", s, i/2, i/2, t/1000, t/i }'
done
