// File handling shared by the table builders (q3vdevbuild, q3visbuild): the input read whole,
// each output written in one piece, with the message the tools give on failure.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/open_file.h"
#include "platform/output_file.h"
#include "platform/run_files.h"

namespace q3v::tools {

// The input's bytes; without them "PROG: cannot read 'PATH': reason" and nullopt.
inline std::optional<std::vector<uint8_t>> read_input(const char* prog, const std::string& path) {
    auto text = platform::read_file(path);
    if (!text)
        std::fprintf(stderr, "%s: cannot read '%s': %s\n", prog, path.c_str(),
                     std::strerror(errno));
    return text;
}

// Writes PATH whole (renamed into place); refuses to overwrite INPUT. False after a message.
inline bool write_output(const char* prog, const std::string& path, const void* data, size_t size,
                         const std::string& input) {
    platform::note_input(input);
    if (platform::note_output(path)) {
        std::fprintf(stderr, "%s: output '%s' is the input\n", prog, path.c_str());
        return false;
    }
    platform::OutputFile out;
    if (!out.open(path) || std::fwrite(data, 1, size, out.stream()) != size || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write '%s': %s\n", prog, path.c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace q3v::tools
