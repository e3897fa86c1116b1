// Stand-ins for the compiler, linker and converter: shell scripts that note their calls and
// write the files the real tools would, so the build's order and its stops can be seen.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace q3v::panel::cc {

// Each tool notes "<tool> <argument> in <folder>" in $CALLS. The compiler fails for the
// module $FAIL names; the linker writes its load module and then fails when $FAIL is "link".
constexpr const char* kCompiler = R"sh(#!/bin/sh
echo "ccq3v0 $* in $(pwd)" >> "$CALLS"
m=${1#-f}; m=${m%.pcc}
echo "compiling $m"
if [ "$m" = "$FAIL" ]; then echo "src/$m.c(3) : error E0711: Syntax error" >&2; exit 2; fi
echo "rel of $m" > "obj/$m.rel"
)sh";
constexpr const char* kLinker = R"sh(#!/bin/sh
echo "lkq3v0 $* in $(pwd)" >> "$CALLS"
n=${1#-f}; n=${n%.plk}
cat obj/*.rel > "$n.lmf" 2>/dev/null
if [ "$FAIL" = link ]; then echo "undefined symbol" >&2; exit 3; fi
)sh";
constexpr const char* kConverter = R"sh(#!/bin/sh
echo "ocq3v0 $* in $(pwd)" >> "$CALLS"
n=${1#-f}; n=${n%.poc}
cat "$n.lmf" > "$n.hex" || exit 1
echo "converted"
)sh";

// Writes the three stand-ins into `folder` (created when missing).
inline void WriteStandInTools(const std::string& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    for (const auto& [name, text] : {std::pair{"ccq3v0", kCompiler}, {"lkq3v0", kLinker}, {"ocq3v0", kConverter}}) {
        const std::string path = folder + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        fs::permissions(path, fs::perms::owner_all);
    }
}

} // namespace q3v::panel::cc
