// q3visbuild: builds the assembler's instruction-set files from the text table.
//
//   q3visbuild [-d DIR] [-s LIST] [--markdown FILE] TABLE
//
// Writes DIR/raq3v0.isN (DIR defaults to ".") for each selector N of LIST (default "0,1,2");
// --markdown also writes the instruction-set reference. With --markdown and no -d or -s,
// only the reference is written.
// Exit codes: 0 built, 1 errors in the table, 2 command line or file errors.
#include <cstdio>
#include <string>
#include <vector>

#include "formats/instruction_set.h"
#include "tools/common/tool_io.h"

namespace {

constexpr const char* kProg = "q3visbuild";

int usage() {
    std::fprintf(stderr, "usage: %s [-d DIR] [-s LIST] [--markdown FILE] TABLE\n", kProg);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace q3v;
    std::string input, dir, markdown, list;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& v) {
            if (++i >= argc || !v.empty()) return false;
            v = argv[i];
            return !v.empty();
        };
        if (a == "-d") {
            if (!value(dir)) return usage();
        } else if (a == "-s") {
            if (!value(list)) return usage();
        } else if (a == "--markdown") {
            if (!value(markdown)) return usage();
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

    std::vector<uint8_t> selectors;
    bool binaries = markdown.empty() || !dir.empty() || !list.empty();
    if (binaries) {
        if (list.empty()) list = "0,1,2";
        for (size_t p = 0; p < list.size(); ++p) {
            char c = list[p];
            bool sep_ok = p + 1 == list.size() || list[p + 1] == ',';
            if (c < '0' || c > '9' || !sep_ok) {
                std::fprintf(stderr, "%s: -s takes selector digits like 0,2\n", kProg);
                return 2;
            }
            selectors.push_back(uint8_t(c - '0'));
            ++p; // the comma
        }
        if (dir.empty()) dir = ".";
    }

    auto text = tools::read_input(kProg, input);
    if (!text) return 2;
    formats::InstructionTable table;
    std::vector<formats::TableError> errors;
    if (!formats::parse_instruction_table(
            std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), table,
            errors)) {
        for (const auto& e : errors)
            std::fprintf(stderr, "%s(%d) : error: %s\n", input.c_str(), e.line, e.message.c_str());
        return 1;
    }

    for (uint8_t s : selectors) {
        std::vector<uint8_t> bytes =
            formats::write_instruction_set_file(formats::select_instruction_set(table, s));
        std::string path =
            dir + (dir.back() == '/' ? "" : "/") + formats::instruction_set_file_name(s);
        if (!tools::write_output(kProg, path, bytes.data(), bytes.size(), input)) return 2;
    }
    if (!markdown.empty()) {
        std::string md = formats::instruction_set_markdown(table);
        if (!tools::write_output(kProg, markdown, md.data(), md.size(), input)) return 2;
    }
    return 0;
}
