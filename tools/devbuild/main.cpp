// q3vdevbuild: builds a device file from its text description.
//
//   q3vdevbuild [-o OUTPUT] DESCRIPTION
//
// Without -o the file is "d" + chip name in lower case + ".q3v" in the current folder.
// Exit codes: 0 built, 1 errors in the description, 2 command line or file errors.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "asm/formats/device_description.h"
#include "asm/formats/device_file.h"
#include "platform/open_file.h"
#include "platform/output_file.h"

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

    auto text = platform::read_file(input);
    if (!text) {
        std::fprintf(stderr, "%s: cannot read '%s': %s\n", kProg, input.c_str(),
                     std::strerror(errno));
        return 2;
    }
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
    std::vector<std::string> inputs{input};
    if (platform::refuses_input(output, inputs)) {
        std::fprintf(stderr, "%s: output '%s' is the input\n", kProg, output.c_str());
        return 2;
    }
    std::vector<uint8_t> bytes = formats::build_device_file(dev);
    platform::OutputFile out;
    if (!out.open(output)) {
        std::fprintf(stderr, "%s: cannot write '%s': %s\n", kProg, output.c_str(),
                     std::strerror(errno));
        return 2;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out.stream()) == bytes.size();
    if (!ok || !out.commit()) {
        std::fprintf(stderr, "%s: cannot write '%s': %s\n", kProg, output.c_str(),
                     std::strerror(errno));
        return 2;
    }
    return 0;
}
