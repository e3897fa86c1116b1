/*
 * Reads tokens from a view of one line by moving a single position forward. A reader that finds no
 * match reports it and consumes at most the blanks before the token, so the caller can try another
 * form at the same place. The position never passes the end of the line, which keeps every substr
 * call in range. The line's characters are not copied, so they must outlive the cursor.
 */
#include "panel/compilers/translator/line_cursor.h"

#include <charconv>
#include <cstdint>

namespace q3v::panel::translator {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_tag_char(char c) {
    return is_digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

} // namespace

void LineCursor::skip_blanks() {
    while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
}

// This is a plain prefix match without a word boundary: C is also accepted at the start of CW, so
// callers try the longer text first.
bool LineCursor::accept(std::string_view text) {
    skip_blanks();
    if (line_.substr(pos_, text.size()) != text) return false;
    pos_ += text.size();
    return true;
}

std::optional<char> LineCursor::next_char() {
    skip_blanks();
    if (pos_ >= line_.size()) return std::nullopt;
    return line_[pos_++];
}

std::optional<std::string> LineCursor::number_text() {
    skip_blanks();
    std::size_t p = pos_;
    // A '-' is enough to start a number and no digit has to follow, so a lone '-' is returned as
    // text.
    if (p >= line_.size() || !(is_digit(line_[p]) || line_[p] == '-')) return std::nullopt;
    ++p;
    while (p < line_.size() && is_digit(line_[p])) ++p;
    if (p < line_.size() && line_[p] == '.') {
        ++p;
        while (p < line_.size() && is_digit(line_[p])) ++p;
    }
    std::string text(line_.substr(pos_, p - pos_));
    pos_ = p;
    return text;
}

std::optional<int> LineCursor::number() {
    // Kept so that a number too large for int can be put back whole, leading blanks included.
    const std::size_t start = pos_;
    auto text = number_text();
    if (!text) return std::nullopt;
    // A view of the text held here, not of a temporary copy.
    const std::string_view whole = std::string_view(*text).substr(0, text->find('.'));
    long long v = 0;
    const auto [end, ec] = std::from_chars(whole.data(), whole.data() + whole.size(), v);
    // A lone '-' reads as 0; a value beyond int is no number of this file.
    if (whole == "-") return 0;
    // The wide type makes the range check possible: 99999999999 fits long long but not int.
    // Numbers beyond long long are caught by ec.
    if (ec != std::errc() || end != whole.data() + whole.size() || v > INT32_MAX || v < INT32_MIN) {
        pos_ = start;
        return std::nullopt;
    }
    return int(v);
}

std::optional<std::string> LineCursor::tag() {
    skip_blanks();
    std::size_t p = pos_;
    while (p < line_.size() && is_tag_char(line_[p])) ++p;
    if (p == pos_) return std::nullopt;
    std::string text(line_.substr(pos_, p - pos_));
    pos_ = p;
    return text;
}

std::optional<PortToken> LineCursor::port() {
    skip_blanks();
    const std::size_t start = pos_;
    if (pos_ >= line_.size() || line_[pos_] != 'P') return std::nullopt;
    ++pos_;
    // Checked here because number_text skips blanks and would accept "P 1" as a port. It also
    // ensures that the text read next has a value.
    if (pos_ >= line_.size() || !(is_digit(line_[pos_]) || line_[pos_] == '-')) {
        pos_ = start;
        return std::nullopt;
    }
    auto text = number_text();
    PortToken t;
    t.text = "P" + *text;
    const auto dot = text->find('.');
    t.dotted = dot != std::string::npos;
    auto read = [](std::string_view s) {
        long long v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        // Large parts are clamped to five digits. An empty part, such as the minor of "P1.",
        // leaves v at 0.
        return v > 99999 ? 99999 : v < -99999 ? -99999 : int(v);
    };
    t.major = read(std::string_view(*text).substr(0, dot));
    if (t.dotted) t.minor = read(std::string_view(*text).substr(dot + 1));
    return t;
}

bool LineCursor::blank() {
    // Looks at the current character without skipping first, so a second call after the same run
    // of blanks fails.
    if (pos_ >= line_.size() || !is_blank(line_[pos_])) return false;
    skip_blanks();
    return true;
}

bool LineCursor::at_end() {
    skip_blanks();
    return pos_ >= line_.size() || line_[pos_] == ';';
}

// Leading blanks are not skipped: standing on one gives an empty text.
std::string LineCursor::text_to_end() {
    std::size_t p = pos_;
    while (p < line_.size() && line_[p] != ';' && !is_blank(line_[p])) ++p;
    std::string text(line_.substr(pos_, p - pos_));
    pos_ = p;
    return text;
}

std::string LineCursor::whole_rest() {
    std::string text(line_.substr(pos_));
    pos_ = line_.size();
    return text;
}

} // namespace q3v::panel::translator
