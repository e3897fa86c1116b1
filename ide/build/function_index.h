// The scanner of the workspace's function index: reads C-like source text line by line,
// skips comments and literals, and takes every identifier that stands before a
// parenthesised list directly followed by an opening brace. What it finds goes into the
// workspace's function information (ide/app wires it to the workspace and the project tree).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

struct FoundFunction {
    std::string name; // CP932, without a leading '*'
    int32_t line = 0; // 1-based line of the name
};

inline constexpr size_t kSrcLineMax = 5119;        // bytes of one line, its end excluded
inline constexpr uint32_t kSrcLinesMax = 0x200000; // lines read from one source

class SourceFunctionScanner {
  public:
    static constexpr size_t kRingBytes = 2000;

    // One line without its end; lines are counted from 0 in the order given.
    void FeedLine(std::string_view line);
    const std::vector<FoundFunction>& Found() const { return found_; }
    std::vector<FoundFunction>& Found() { return found_; }
    uint32_t LineCount() const { return lineNo_; }

  private:
    enum class State { code, blockComment, lineComment, stringLiteral, charLiteral };
    void Append(char c);
    void ResetRing();
    void CheckFunction();

    State state_ = State::code;
    uint32_t lineNo_ = 0;
    // The code characters seen since the last brace, oldest first; once more than
    // kRingBytes - 1 have been seen, the oldest are lost (`lost_`).
    char ring_[kRingBytes] = {};
    size_t head_ = 0;  // next write position
    size_t count_ = 0; // characters held
    bool lost_ = false;
    std::vector<FoundFunction> found_;
};

// Splits source bytes into lines: a line ends at CR, LF or a zero byte (a CR LF or LF CR pair
// is one end); a line longer than kSrcLineMax bytes is cut there without splitting a
// double-byte character and goes on as the next line. Calls `line` for each, at most
// kSrcLinesMax times. A last line without an end counts when it is not empty.
template <typename Fn> void ForEachSourceLine(std::string_view text, Fn&& line) {
    size_t at = 0;
    uint32_t n = 0;
    while (at < text.size() && n < kSrcLinesMax) {
        size_t start = at;
        while (at < text.size() && at - start < kSrcLineMax) {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            if (c == '\r' || c == '\n' || c == 0) break;
            if (((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) && at + 1 < text.size()) {
                if (at + 2 - start > kSrcLineMax) break;
                at += 2;
                continue;
            }
            ++at;
        }
        std::string_view piece = text.substr(start, at - start);
        if (at < text.size()) {
            const char c = text[at];
            if (c == '\r' || c == '\n') {
                ++at;
                if (at < text.size() && (text[at] == '\r' || text[at] == '\n') && text[at] != c)
                    ++at;
            } else if (c == 0) {
                ++at;
            }
        }
        line(piece);
        ++n;
    }
}

// The functions of a source text.
std::vector<FoundFunction> ScanSourceText(std::string_view text);
// The functions of a file on disk; false when it cannot be read.
bool ScanSourceFile(const std::string& path, std::vector<FoundFunction>& out);

} // namespace q3v::ide
