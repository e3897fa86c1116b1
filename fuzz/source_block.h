// The common block of a fuzzed compiler source: a scratch folder for the temporary files,
// one -D and one -U entry, and three reading modes: plain; strict with Shift-JIS; "//" and
// nested comments.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace q3v::fuzz {

// Makes the scratch folder (tmpl: a mkdtemp pattern) and names the source file in it; the
// registry store and INCQ3V point into it, so no outside file takes part.
inline std::string make_scratch(char* tmpl) {
    if (::mkdtemp(tmpl) == nullptr) std::abort();
    ::setenv("Q3V_REGISTRY", (std::string(tmpl) + "/registry").c_str(), 1);
    ::setenv("INCQ3V", tmpl, 1);
    return std::string(tmpl) + "/u.c";
}

// Writes one input as the source file; false when the input is too large to try.
inline bool write_source(const std::string& source, const unsigned char* data, std::size_t size) {
    if (size > 64 * 1024) return false;
    if (std::FILE* f = std::fopen(source.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return true;
}

// The fields every fuzzed compilation sets: the temporary files in the scratch folder and
// the source's name.
inline core::CommData scratch_block(const std::string& scratch, const std::string& source) {
    core::CommData b{};
    b.stamp = core::kCommStamp;
    (void)core::set_field(b.prog_word, "CCQ3V0");
    (void)core::set_field(b.tmp_dir, scratch + "/");
    (void)core::set_field(b.tmp_base, "CC000001");
    (void)core::set_field(b.source_name, source);
    return b;
}

// A whole unit for the chip Q3V0A12 of the device folder, with every warning.
inline core::CommData unit_block(const std::string& scratch, const std::string& source,
                                 const char* device_dir) {
    core::CommData b = scratch_block(scratch, source);
    (void)core::set_field(b.chip_name, "Q3V0A12");
    (void)core::set_field(b.device_dir, std::string(device_dir) + "/");
    b.warning_level = 2;
    return b;
}

inline core::CommData source_block(const std::string& scratch, const std::string& source,
                                   int mode) {
    core::CommData b = scratch_block(scratch, source);
    b.kanji_code = mode == 1 ? 2 : 1;
    b.portability = mode == 1 ? 1 : 0;
    b.lang_ext = mode == 2 ? 3 : 0;
    b.macro_count = 2;
    (void)core::set_field(b.macros[0], "D=1");
    (void)core::set_field(b.macros[1], "U");
    return b;
}

} // namespace q3v::fuzz
