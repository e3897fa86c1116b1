/*
 * Splits the comma-separated argument text of tool-link commands into values and builds such text
 * within a fixed capacity. ArgReader moves one position through its text, so arguments must be
 * asked for in order; Number and Keyword interpret what Next yields, and Whole uses up all that is
 * left. ArgWriter adds pieces behind commas, and WriteReply copies finished text into a caller's
 * buffer. Every length limit goes through CutAtCharacter, so shortening does not split a
 * well-formed UTF-8 character.
 */
#include "ide/build/toollink/toollink_codec.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace q3v::ide::toollink {

namespace {

// Line ends are not blanks here, so they stay part of an argument.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The bytes of the character that starts with `lead`: a well-formed UTF-8 sequence counts
// whole, any other byte alone.
size_t CharBytes(std::string_view text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t n = lead >= 0xF0 && lead <= 0xF4   ? 4
               : lead >= 0xE0                 ? 3
               : lead >= 0xC2 && lead <= 0xDF ? 2
                                              : 1;
    // A sequence cut off by the end of the text counts as one byte, so callers never step past the
    // end.
    if (n == 1 || at + n > text.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return n;
}

} // namespace

// The result is a view into `text` and lives no longer than it. With limit 4, three ASCII letters
// and a two-byte character give 3 bytes, since 3 + 2 exceeds 4.
std::string_view CutAtCharacter(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t end = 0;
    while (end < text.size()) {
        const size_t n = CharBytes(text, end);
        if (end + n > limit) break;
        end += n;
    }
    return text.substr(0, end);
}

// An empty argument is an empty string; nullopt means none is left. After `a,` has given `a`, the
// next call gives "" and the one after that nullopt.
std::optional<std::string> ArgReader::Next() {
    if (done_) return std::nullopt;
    size_t p = pos_;
    while (p < text_.size() && IsBlank(text_[p]))
        ++p;
    std::string arg;
    bool quoted = false;
    if (p < text_.size() && text_[p] == '"') {
        quoted = true;
        ++p;
    }
    size_t keep = 0; // bytes of `arg` that blanks at the end may not take away
    while (p < text_.size()) {
        const char c = text_[p];
        // Only a quote that opens the argument protects commas and blanks; one met later in
        // unquoted text is an ordinary character.
        if (quoted && c == '"') {
            quoted = false;
            ++p;
            keep = arg.size();
            continue;
        }
        if (!quoted && c == ',') break;
        const size_t n = CharBytes(text_, p);
        arg.append(text_.substr(p, n));
        if (quoted) keep = arg.size();
        p += n;
    }
    if (p < text_.size())
        pos_ = p + 1; // past the comma
    else
        done_ = true;
    // For `"a " ,b` the closing quote sets keep to 2, so the blank after it is dropped and the one
    // inside stays.
    while (arg.size() > keep && IsBlank(arg.back()))
        arg.pop_back();
    // Cut only after the scan, so an overlong argument is still consumed up to its comma.
    return std::string(CutAtCharacter(arg, kArgumentBytes));
}

// Commas are kept and the text ends at the next quote, even if none opened it: `"a,b" c` gives
// `a,b`, and the rest is discarded.
std::string ArgReader::Whole() {
    if (done_) return {};
    size_t p = pos_;
    while (p < text_.size() && IsBlank(text_[p]))
        ++p;
    if (p < text_.size() && text_[p] == '"') ++p;
    const size_t end = text_.find('"', p);
    std::string_view rest =
        text_.substr(p, end == std::string_view::npos ? std::string_view::npos : end - p);
    done_ = true;
    return std::string(CutAtCharacter(rest, kArgumentBytes));
}

// A missing argument and one that is no number both come back as nullopt.
std::optional<uint32_t> ArgReader::Number() {
    std::optional<std::string> arg = Next();
    if (!arg) return std::nullopt;
    return ParseNumber(*arg);
}

std::optional<int> ArgReader::Keyword(std::initializer_list<const char*> keywords) {
    std::optional<std::string> arg = Next();
    if (!arg) return std::nullopt;
    return FindKeyword(*arg, keywords);
}

// Empty gives 0 and `*` the largest value. A leading 0 means octal, so `010` is 8, and `0x1F` is
// 31. Parsing stops at the first character that is no digit of the base: `12ab` is 12.
std::optional<uint32_t> ParseNumber(std::string_view arg) {
    if (arg.empty()) return 0u;
    if (arg == "*") return 0xFFFFFFFFu;
    if (arg[0] < '0' || arg[0] > '9') return std::nullopt;
    unsigned base = 10;
    size_t p = 0;
    if (arg[0] == '0') {
        base = 8;
        p = 1;
        if (arg.size() > 2 && (arg[1] == 'x' || arg[1] == 'X') &&
            std::isxdigit(static_cast<unsigned char>(arg[2]))) {
            base = 16;
            p = 2;
        }
    }
    uint64_t value = 0;
    for (; p < arg.size(); ++p) {
        const char c = arg[p];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            break;
        if (d >= base) break;
        value = value * base + d;
        // Checked after each digit, so the 64-bit value cannot overflow and a number too large
        // stays at the maximum.
        if (value > 0xFFFFFFFFu) return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(value);
}

// An unknown word gives 0, the same as the first keyword, so the list must start with the default.
// Sizes are compared first because `word` need not end in a null.
int FindKeyword(std::string_view word, std::initializer_list<const char*> keywords) {
    int i = 0;
    for (const char* k : keywords) {
        if (word.size() == std::strlen(k) && strncasecmp(word.data(), k, word.size()) == 0)
            return i;
        ++i;
    }
    return 0;
}

std::string NumberText(uint32_t value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%x", value);
    return buf;
}

// One byte of the capacity is kept back: with capacity 8 and 5 bytes written, 2 more fit.
void ArgWriter::Append(std::string_view piece) {
    if (capacity_ == 0) return;
    const size_t room = capacity_ - 1 > text_.size() ? capacity_ - 1 - text_.size() : 0;
    text_.append(CutAtCharacter(piece, room));
}

ArgWriter& ArgWriter::Number(uint32_t value) {
    if (!text_.empty()) Append(",");
    Append(NumberText(value));
    return *this;
}

// A leading quote is dropped and the text ends at the next one, as ArgReader::Whole would read it.
ArgWriter& ArgWriter::Text(std::string_view text) {
    if (!text_.empty()) Append(",");
    if (!text.empty() && text[0] == '"') text.remove_prefix(1);
    Append(text.substr(0, text.find('"')));
    return *this;
}

ArgWriter& ArgWriter::Quoted(std::string_view text) {
    if (!text_.empty()) Append(",");
    // The closing quote must fit, or the reader would take what follows as part of it.
    std::string_view inner = text.substr(0, text.find('"'));
    const size_t used = text_.size() + 2;
    if (capacity_ == 0 || used > capacity_ - 1) return *this;
    Append("\"");
    // The last 1 taken off is for the closing quote. With capacity 8 and nothing written before, 5
    // bytes of text fit between the quotes, 7 in all; the check above keeps this from going below
    // zero.
    text_.append(CutAtCharacter(inner, capacity_ - 1 - text_.size() - 1));
    text_.push_back('"');
    return *this;
}

void WriteReply(char* reply, intptr_t size, std::string_view text) {
    // Tested before the cast, since a negative size would become a huge one. Size 1 leaves room
    // for the terminator alone.
    if (!reply || size <= 0) return;
    const std::string_view cut = CutAtCharacter(text, static_cast<size_t>(size - 1));
    std::memcpy(reply, cut.data(), cut.size());
    reply[cut.size()] = '\0';
}

} // namespace q3v::ide::toollink
