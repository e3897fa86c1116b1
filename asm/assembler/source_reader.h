// The source reader: characters of the current input (the source, an include file or a macro
// expansion text) with line counting, the too-long mark and the input stack.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

enum class InputKind : uint8_t { Source, Include, Macro };

class SourceReader {
  public:
    static constexpr int kEof = -1;
    static constexpr unsigned kMaxLine = 2047; // the 2047th character becomes a line end
    static constexpr size_t kMaxLevels = 16;

    // Starts reading a text (the main source); earlier levels are dropped.
    void open(std::string name, std::string text);
    // The same without a copy: the text is the caller's and must outlive the level (the
    // source is read by both passes from one buffer).
    void open_view(std::string name, std::string_view text);
    // Pushes an include file or a macro expansion text; false when 16 levels are in use.
    bool push(InputKind kind, std::string name, std::string text);
    // Ends the innermost pushed level; false at the main source.
    bool pop();
    size_t depth() const { return levels_.size(); }
    // How often pop() came back to the main source since it was opened.
    uint32_t main_returns() const { return main_returns_; }
    InputKind kind() const { return cur().kind; }

    // Next byte, or kEof at the end of the data or at a 0x1A byte. Inline for the common
    // byte inside a line; line ends, end marks and the cut go the long way.
    int next() {
        Level& l = cur();
        if (l.pos < l.text.size()) {
            auto c = static_cast<uint8_t>(l.text[l.pos]);
            if (c != '\n' && c != 0x1A && l.count + 1 < kMaxLine) {
                ++l.count, ++l.pos;
                return c;
            }
        }
        return next_slow();
    }
    int next_raw(); // the same without the line counting
    void push_back() {
        Level& l = cur();
        if (l.count > 0 && l.count < kMaxLine && l.pos > 0 && l.text[l.pos - 1] != '\n') {
            --l.pos, --l.count;
            return;
        }
        push_back_slow();
    }
    // What next() returns, left unread: the same as next() and then push_back() unless at kEof.
    int peek() {
        Level& l = cur();
        if (l.pos < l.text.size()) {
            auto c = static_cast<uint8_t>(l.text[l.pos]);
            if (c != '\n' && c != 0x1A && l.count + 1 < kMaxLine) return c;
            if (c == '\n' && !l.too_long) {
                l.count = 0, l.prev_start = std::string::npos;
                return c;
            }
        }
        int c = next();
        if (c != kEof) push_back();
        return c;
    }
    // Consumes the bytes that next() would return one by one while `accept(byte)` holds (never
    // a line end, an end mark or the byte that reaches the cut) and returns them as one view,
    // valid until the level is left.
    template <class Accept> std::string_view take_while(Accept accept) {
        Level& l = cur();
        size_t start = l.pos;
        size_t room = l.count + 1 < kMaxLine ? kMaxLine - 1 - l.count : 0;
        size_t end = l.text.size() - start < room ? l.text.size() : start + room;
        const char* s = l.text.data();
        size_t p = start;
        while (p < end) {
            auto c = static_cast<uint8_t>(s[p]);
            if (c == '\n' || c == 0x1A || !accept(c)) break;
            ++p;
        }
        l.pos = p;
        l.count += static_cast<unsigned>(p - start);
        return std::string_view(s + start, p - start);
    }
    // The byte at the read position as it stands in the text (0 at the end): a cheap look
    // before a take_while_in that would take nothing.
    uint8_t byte_here() const {
        const Level& l = cur();
        return l.pos < l.text.size() ? static_cast<uint8_t>(l.text[l.pos]) : 0;
    }
    // take_while for a table of accepted bytes that holds false for '\n' and 0x1A (the
    // names, numbers and blanks of the lexer): one test a byte.
    std::string_view take_while_in(const std::array<bool, 256>& accept) {
        Level& l = cur();
        const size_t start = l.pos;
        const size_t room = l.count + 1 < kMaxLine ? kMaxLine - 1 - l.count : 0;
        const size_t end = l.text.size() - start < room ? l.text.size() : start + room;
        const char* s = l.text.data();
        size_t p = start;
        while (p < end && accept[static_cast<uint8_t>(s[p])])
            ++p;
        l.pos = p;
        l.count += static_cast<unsigned>(p - start);
        return std::string_view(s + start, p - start);
    }
    // The bytes from the read position up to the cut of the line or the end of the text,
    // as they stand (line ends and end marks included): what a scan may look at before it
    // consumes a run that stops at a line end or end mark with skip().
    std::string_view window() const {
        const Level& l = cur();
        const size_t room = l.count + 1 < kMaxLine ? kMaxLine - 1 - l.count : 0;
        const size_t left = l.text.size() - l.pos;
        return {l.text.data() + l.pos, left < room ? left : room};
    }
    // Consumes the first n bytes of window(), none of them a line end or an end mark.
    void skip(size_t n) {
        Level& l = cur();
        l.pos += n;
        l.count += static_cast<unsigned>(n);
    }
    // As skip(n) and next() for the line end that follows them in window().
    void skip_past_line_end(size_t n) {
        Level& l = cur();
        l.pos += n + 1;
        l.count = 0;
        ++l.line_no;
        l.prev_start = l.line_start;
        l.line_start = l.pos;
    }
    void skip_to_line_end();
    // The read position in the current level's text, and whether it stands at the start of
    // a line (the previous one ended with its line end, not cut).
    size_t offset() const { return cur().pos; }
    bool at_line_start() const {
        const Level& l = cur();
        return l.count == 0 && !l.too_long && l.pos == l.line_start;
    }
    // From the start of a line: passes over the `length` bytes up to and including its line
    // end as reading them would; false (nothing passed over) when they are not such a line.
    bool skip_line(size_t length) {
        Level& l = cur();
        if (length == 0 || length > l.text.size() - l.pos || l.text[l.pos + length - 1] != '\n')
            return false;
        l.pos += length;
        ++l.line_no;
        l.prev_start = l.line_start;
        l.line_start = l.pos;
        l.count = 0;
        return true;
    }
    // When the too-long mark is set: clears it, steps back, skips the line; true when cut.
    bool take_too_long() { return cur().too_long && take_too_long_slow(); }
    bool too_long() const { return cur().too_long; }
    void mark_line_start() {
        Level& l = cur();
        l.mark = l.pos, l.mark_line = l.line_no, l.mark_start = l.line_start;
    }
    void restart_line() {
        Level& l = cur();
        l.pos = l.mark, l.line_no = l.mark_line, l.line_start = l.mark_start, l.count = 0;
        l.prev_start = std::string::npos;
    }

    // Text of the current statement's line from its start up to the current position.
    std::string_view line_text() const;
    const std::string& file_name() const { return cur().name; }
    // The line of the last character read (the reporter's line number).
    unsigned line() const;
    // Line at a macro call, reported while the expansion is read.
    void set_reference_line(unsigned line) { cur().reference_line = line; }
    unsigned chars_on_line() const { return cur().count; }

    // The line the lexer reads next, from the current position to its line end (for the
    // assemble list and the skipping of conditional parts). `outer`: when the innermost level
    // is used up, the line comes from the first level out that still has text.
    struct NextLine {
        bool exists = false;
        std::string_view text;
        unsigned line = 0;
        InputKind kind = InputKind::Source;
        unsigned includes = 0, macros = 0; // levels of each kind up to that level
    };
    NextLine next_line(bool outer) const;

  private:
    struct Level {
        InputKind kind = InputKind::Source;
        std::string name;
        std::unique_ptr<std::string> owned; // null when the text is the caller's
        std::string_view text;              // owned or not; stable when the level moves
        size_t pos = 0;
        size_t mark = 0;
        unsigned mark_line = 1;
        size_t mark_start = 0;
        size_t line_start = 0;
        size_t prev_start = std::string::npos; // line_start before the last line end read
        unsigned line_no = 1;                  // line of text[pos]
        unsigned count = 0;
        unsigned reference_line = 0;
        bool too_long = false;
    };
    int next_slow();
    void push_back_slow();
    bool take_too_long_slow();
    Level& cur() { return levels_.back(); }
    const Level& cur() const { return levels_.back(); }
    std::vector<Level> levels_{1};
    uint32_t main_returns_ = 0;
};

} // namespace q3v::asm_
