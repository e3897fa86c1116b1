/*
 * Finds function definitions in C-like source text without parsing it. Code characters go into a
 * ring that is emptied at each opening brace; before that, the ring is read backwards, past blanks
 * and line ends and over one parenthesised list, to the word in front of it. Comments leave only
 * their line ends in the ring and literals leave blanks, so a brace inside them has no effect.
 * State and line number carry over between FeedLine calls, so one scanner must get the lines of
 * one source in order. The two free functions at the end feed it a whole text or file.
 */
#include "ide/build/function_index.h"

#include "ide/util/name_tests.h"

#include <fstream>
#include <iterator>

namespace q3v::ide {

namespace {

constexpr size_t kRingHeld = SourceFunctionScanner::kRingBytes - 1; // one byte marks the free end

// The argument must be unsigned: a plain char can be negative for these bytes and would miss both
// ranges.
bool IsLead(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

} // namespace

// With 1,999 characters held, the oldest is overwritten and the loss noted, so that CheckFunction
// can tell a cut-off name from one that really begins the text.
void SourceFunctionScanner::Append(char c) {
    ring_[head_] = c;
    head_ = (head_ + 1) % kRingHeld;
    if (count_ < kRingHeld)
        ++count_;
    else
        lost_ = true;
}

void SourceFunctionScanner::ResetRing() {
    head_ = 0;
    count_ = 0;
    lost_ = false;
}

// Runs while lineNo_ is still the 0-based number of the brace's line and before the ring is
// emptied.
void SourceFunctionScanner::CheckFunction() {
    // k-th character from the newest one.
    auto at = [&](size_t k) { return ring_[(head_ + kRingHeld - 1 - k) % kRingHeld]; };
    size_t k = 0;
    int32_t breaks = 0;
    auto skipSpace = [&] {
        for (; k < count_ && (at(k) == ' ' || at(k) == 0); ++k)
            breaks += at(k) == 0;
    };
    skipSpace();
    if (k == count_ || at(k) != ')') return;
    for (++k; k < count_ && at(k) != '('; ++k) {
        if (at(k) == ')') return; // nested parentheses are not followed
        breaks += at(k) == 0;
    }
    if (k == count_) return;
    ++k;
    skipSpace();
    if (k == count_) return;
    const size_t nameEnd = k;
    while (k < count_ && at(k) != ' ' && at(k) != 0 && at(k) != ':')
        ++k;
    if (k == count_ && lost_) return; // the start of the name is no longer held
    std::string name;
    name.reserve(k - nameEnd);
    for (size_t i = k; i-- > nameEnd;)
        name.push_back(at(i));
    // The word is tested with a leading '*' still on it. The keyword test keeps "while (x) {" from
    // counting as a definition.
    if (!util::IsIdentifierText(name) || !util::IsNotStatementKeyword(name)) return;
    if (!name.empty() && name.front() == '*') name.erase(0, 1);
    if (name.empty()) return;
    // Each line end passed on the way back moves the result up one line: a brace at index 6 with
    // three ends between it and the name gives 6 - 3 + 1 = 4.
    found_.push_back({std::move(name), static_cast<int32_t>(lineNo_) - breaks + 1});
}

void SourceFunctionScanner::FeedLine(std::string_view line) {
    bool escaped = false;   // inside a literal: the previous character was a backslash
    bool backslash = false; // in code: the previous character was a backslash
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const unsigned char u = static_cast<unsigned char>(c);
        const bool pair = IsLead(u) && i + 1 < line.size();
        switch (state_) {
        case State::code:
            if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
                state_ = State::blockComment;
                ++i;
            } else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
                state_ = State::lineComment;
                i = line.size();
            } else if (c == '\t') {
                Append(' ');
            } else if (c == '{') {
                CheckFunction();
                ResetRing();
            } else if ((c == '"' || c == '\'') && !backslash) {
                state_ = c == '"' ? State::stringLiteral : State::charLiteral;
                escaped = false;
            } else if (pair) {
                Append(c);
                Append(line[++i]);
            } else {
                Append(c);
            }
            // Remembered so that an escaped quote in code does not open a literal.
            backslash = !pair && c == '\\' && state_ == State::code;
            break;
        case State::blockComment:
            if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
                state_ = State::code;
                ++i;
            } else if (pair) {
                ++i;
            }
            backslash = false;
            break;
        case State::lineComment:
            i = line.size();
            break;
        case State::stringLiteral:
        case State::charLiteral: {
            const char close = state_ == State::stringLiteral ? '"' : '\'';
            if (c == close && !escaped) {
                state_ = State::code;
                backslash = false;
                break;
            }
            // A backslash escapes the next character, so "\\" ends where it should.
            escaped = !escaped && !pair && c == '\\';
            Append(' ');
            if (pair) {
                Append(' ');
                ++i;
            }
            break;
        }
        }
    }
    // A line comment ends at the line end; a literal still open ends there too unless the
    // line ends with a backslash that continues it.
    if (state_ == State::lineComment ||
        ((state_ == State::stringLiteral || state_ == State::charLiteral) && !escaped))
        state_ = State::code;
    // The zero marks the line end for CheckFunction's count. It is added in every state, because a
    // comment between name and brace must count its lines too.
    Append(0);
    ++lineNo_;
}

std::vector<FoundFunction> ScanSourceText(std::string_view text) {
    SourceFunctionScanner scanner;
    ForEachSourceLine(text, [&](std::string_view line) { scanner.FeedLine(line); });
    return std::move(scanner.Found());
}

bool ScanSourceFile(const std::string& path, std::vector<FoundFunction>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    // The caller's vector is replaced only once the whole file has been read; on failure it keeps
    // its content.
    out = ScanSourceText(text);
    return true;
}

} // namespace q3v::ide
