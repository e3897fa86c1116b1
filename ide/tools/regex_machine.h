// The search's small regular-expression machine: pattern -> tree -> NFA (at most 199
// states) -> DFA (at most 200 states), then a matcher over one line of CP932 text.
// Anchors never reach it: the matching layer strips them and passes them as flags.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// Bump allocator over 1024-byte zero-filled blocks; given back only as a whole.
class PatternPool {
public:
    static constexpr size_t kBlockSize = 1024;
    void* Allocate(size_t size);
    void FreeAll();
    size_t BlockCount() const { return blocks_.size(); }
    // Test hook: the pool refuses to grow past this many blocks (0 = no limit).
    void SetBlockLimit(size_t limit) { limit_ = limit; }

private:
    std::vector<std::unique_ptr<uint8_t[]>> blocks_;
    size_t used_ = kBlockSize;
    size_t limit_ = 0;
};

struct MatchRequest {
    bool down = true;             // false: the last match (searching up)
    bool startAnchor = false;     // only the first start is tried
    bool endAnchor = false;       // the match must end at the end of the text
    bool reachesLineEnd = true;   // the text ends where its line ends
};

struct MatchSpan {
    bool found = false;
    int start = 0;
    int end = 0;
};

class RegexMachine {
public:
    static constexpr int kMaxNfaStates = 200;  // numbers 1..199 usable
    static constexpr int kMaxDfaStates = 200;
    static constexpr int kErrorMemory = 2000;

    // True on success; on failure ErrorNumber() tells 0/1 (syntax, states) or 2000 (memory)
    // and the automaton is unusable until the next successful compile.
    bool CompilePattern(std::string_view pattern);
    MatchSpan MatchPattern(std::string_view text, const MatchRequest& request) const;
    void FreePatternPool() { pool_.FreeAll(); }

    // Bytes that every match of the compiled pattern holds in a row (empty when no run of
    // bytes is certain), for skipping text that cannot match before the automaton runs.
    const std::string& RequiredBytes() const { return required_; }

    // One pass over a text for whether any piece of it could be a match, with every byte
    // also standing for its image under `fold` (null: none). False only when no match can
    // start anywhere in the text; the scanner is built on the first call after a compile
    // and given up (every text may match) when it would need too many states.
    bool MayMatch(std::string_view text, const uint8_t* fold) const;

    int ErrorNumber() const { return error_; }
    bool IsCompiled() const { return compiled_; }
    int NfaStateCount() const { return stateCounter_; }
    int DfaStateCount() const { return dfaCount_; }
    PatternPool& Pool() { return pool_; }

private:
    struct Node;
    struct Transition;
    struct Literals;
    class Parser;
    using StateSet = std::array<uint8_t, 25>;

    static Literals LiteralsOf(const Node* node);
    bool BuildNfa(const Node* node, int from, int to);
    int NewState();
    bool AddTransition(int from, int ch, int to);
    void Close(StateSet& set) const;
    int Register(const StateSet& set);
    bool BuildDfa();

    PatternPool pool_;
    int error_ = 0;
    bool compiled_ = false;
    int stateCounter_ = 0;
    Transition* heads_[kMaxNfaStates] = {};
    std::string required_;
    int dfaCount_ = 0;
    std::vector<StateSet> dfaSets_;
    std::vector<uint8_t> dfaAccept_;
    std::vector<int16_t> dfaNext_;  // dfaCount_ x 256, -1 = no transition
    mutable std::vector<uint8_t> boundary_;
    // The scanner: every state holds the search's start, so it never dies.
    static constexpr int kMaxScanStates = 512;
    bool BuildScanner(const uint8_t* fold) const;
    mutable int scanBuilt_ = 0;  // 0 not yet, 1 usable, -1 given up
    mutable const uint8_t* scanFold_ = nullptr;
    mutable bool scanStartAccepts_ = false;
    mutable std::vector<uint16_t> scanNext_;  // states x 256
    mutable std::vector<uint8_t> scanAccept_;
};

} // namespace q3v::ide
