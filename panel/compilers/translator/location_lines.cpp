/*
 * Splits a file into its non-empty lines and sorts each line into comment, section switch, content
 * or ignored. The tracker remembers the current section, so lines must be passed in file order.
 */
#include "panel/compilers/translator/location_lines.h"

namespace q3v::panel::translator {
namespace {

struct SectionName {
    std::string_view head;
    Section section;
    const char* log_text;
};
constexpr SectionName kSections[] = {
    {"INPUT", Section::Input, ";Input\n"},
    {"PROCESS", Section::Process, ";Process\n"},
    {"OUTPUT", Section::Output, ";Output\n"},
};

} // namespace

std::vector<std::string> split_location_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Runs one step past the last byte so that a final line without CR or LF is still added.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') continue;
        if (i > start) lines.emplace_back(bytes.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}

LineRole SectionTracker::classify(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    const std::string_view text = first == std::string_view::npos ? std::string_view() : line.substr(first);
    // Comments are sorted out before the section heads are compared and never change the section.
    if (!text.empty() && text[0] == ';') return {LineRole::Comment, current_, nullptr};
    for (const SectionName& s : kSections)
        if (text.substr(0, s.head.size()) == s.head) {
            current_ = s.section;
            return {LineRole::Switch, current_, s.log_text};
        }
    if (current_ == Section::None) return {LineRole::Ignored, current_, nullptr};
    return {LineRole::Content, current_, nullptr};
}

} // namespace q3v::panel::translator
