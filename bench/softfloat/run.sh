#!/usr/bin/env bash
# Builds libccq3v0f (Release) in its own tree and prints the figures of softfloat_bench.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$top/build-bench}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target ccq3v0f >/dev/null
out="$build/softfloat_bench"
c++ -std=c++20 -O2 -I"$top" "$top/bench/softfloat/softfloat_bench.cpp" \
    -L"$build/stage/lib" -Wl,-rpath,"$build/stage/lib" -lccq3v0f -o "$out"
"$out"
