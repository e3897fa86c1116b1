// q3vdevbuild: builds a device file from its text description.
//
//   q3vdevbuild [-o OUTPUT] DESCRIPTION
//
// Without -o the file is "d" + chip name in lower case + ".q3v" in the current folder.
// Exit codes: 0 built, 1 errors in the description, 2 command line or file errors.
#include <cstdio>
#include <string>
#include <vector>

#include "formats/device_description.h"
#include "formats/device_file.h"
#include "tools/common/tool_io.h"

namespace {

constexpr const char* kProg = "q3vdevbuild";

int usage() {
    std::fprintf(stderr, "usage: %s [-o OUTPUT] DESCRIPTION\n", kProg);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace q3v;
    std::string input, output;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o") {
            if (++i >= argc || !output.empty()) return usage();
            output = argv[i];
        } else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            std::fprintf(stderr, "%s: unknown option '%s'\n", kProg, a.c_str());
            return usage();
        } else if (input.empty()) {
            input = a;
        } else {
            return usage();
        }
    }
    if (input.empty()) return usage();

    auto text = tools::read_input(kProg, input);
    if (!text) return 2;
    formats::DeviceFile dev;
    std::vector<formats::DescriptionError> errors;
    if (!formats::parse_device_description(
            std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), dev,
            errors)) {
        for (const auto& e : errors) {
            if (e.line)
                std::fprintf(stderr, "%s(%u) : error: %s\n", input.c_str(), e.line, e.text.c_str());
            else
                std::fprintf(stderr, "%s : error: %s\n", input.c_str(), e.text.c_str());
        }
        return 1;
    }
    if (output.empty()) output = formats::device_file_name(dev.header.chip_name);
    std::vector<uint8_t> bytes = formats::build_device_file(dev);
    return tools::write_output(kProg, output, bytes.data(), bytes.size(), input) ? 0 : 2;
}
