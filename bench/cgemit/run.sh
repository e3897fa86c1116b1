#!/usr/bin/env bash
# Builds the code generator's libraries (Release) in their own tree and prints the figures
# of cgemit_bench: nanoseconds per record through cemit5, peephole on and off, 1x and 10x.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$top/build-bench}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target q3v_cgcore ccq3v0c >/dev/null
out="$build/cgemit_bench"
cg="$build/compiler/codegen"
c++ -std=c++20 -O2 -I"$top" "$top/bench/cgemit/cgemit_bench.cpp" \
    "$cg/libq3v_cgcore.a" "$cg/shared/libq3v_cgshared.a" "$cg/record/libq3v_cgrecord.a" \
    -L"$build/stage/lib" -Wl,-rpath,"$build/stage/lib" -lccq3v0c -o "$out"
"$out"
