/*
 * Compiles a pattern in three steps: a recursive-descent parser builds a tree, the tree becomes an
 * NFA kept as linked transition lists, and sets of NFA states become the rows of a DFA table.
 * MatchPattern then walks that table one byte at a time from each candidate start. Tree nodes and
 * transitions live in the pool, which every compile empties first, while the finished DFA lives in
 * vectors of its own. MayMatch builds a second table from the NFA on demand, so the pool must
 * still hold the transitions at that moment.
 */
#include "ide/tools/regex_machine.h"

#include "ide/editor/char_class.h"

#include <algorithm>
#include <map>
#include <cstring>
#include <string>

namespace q3v::ide {

// Hands out the next piece of the newest block, or null for a size of zero, a size above one
// block, or a pool at its limit. The unused tail of a block is not revisited: with 24-byte
// requests 42 fit, and the 43rd, at offset 1008, opens a new block.
void* PatternPool::Allocate(size_t size) {
    if (size == 0 || size > kBlockSize) return nullptr;
    if (used_ + size > kBlockSize) {
        if (limit_ != 0 && blocks_.size() >= limit_) return nullptr;
        blocks_.push_back(std::make_unique<uint8_t[]>(kBlockSize));  // zero-filled
        used_ = 0;
    }
    void* p = blocks_.back().get() + used_;
    // Rounding up to a multiple of 8 (20 becomes 24) keeps the next piece aligned for pointers.
    // The block size is itself a multiple of 8, so used_ cannot pass it.
    used_ += (size + 7) & ~size_t(7);
    return p;
}

// No destructors run here, so only types that need none may be placed in the pool. Marking the
// block as full makes the next Allocate open a new one before it touches blocks_.back(), which
// must not be called on an empty vector.
void PatternPool::FreeAll() {
    blocks_.clear();
    used_ = kBlockSize;
}

namespace {

enum TokenKind { kTokChar = 0, kTokAlt = 1, kTokOpen = 2, kTokClose = 3, kTokStar = 4,
                 kTokPlus = 5, kTokEnd = 6 };
enum NodeOp { kOpChar = 0, kOpConcat = 1, kOpAlt = 2, kOpClosure = 3, kOpEmpty = 4 };
constexpr int kEmptyMove = -1;

} // namespace

// ch counts for kOpChar alone, and a closure uses left alone. A node may have two parents, because
// x+ reuses its operand, so nodes are not changed once made.
struct RegexMachine::Node {
    int op;
    int ch;
    const Node* left;
    const Node* right;
};

// One link in the list of moves leaving a state; heads_ holds the first link for each state
// number.
struct RegexMachine::Transition {
    int ch;  // kEmptyMove for an empty transition; every byte, 0xFF included, is a character
    int target;
    Transition* next;
};

// Recursive descent over tokens read one at a time.
class RegexMachine::Parser {
public:
    Parser(RegexMachine& m, std::string_view p) : m_(m), p_(p) {}

    // Read keeps one token of lookahead in kind_, so it has to run once before the grammar starts.
    // A token left over at the end, such as the closing parenthesis of "ab)", is an error.
    const Node* Parse() {
        Read();
        const Node* n = Alternation();
        if (!n) return nullptr;
        if (kind_ != kTokEnd) return Fail(1);
        return n;
    }

private:
    void Read() {
        if (pos_ >= p_.size()) {
            kind_ = kTokEnd;
            return;
        }
        const uint8_t b = uint8_t(p_[pos_++]);
        // This test comes before the others because a trail byte may look like a backslash, an
        // operator or another lead byte. In 95 5C the 5C is therefore a plain character and
        // escapes nothing.
        if (literalNext_) {
            literalNext_ = false;
            kind_ = kTokChar;
            ch_ = b;
            return;
        }
        if (IsLeadByte(b)) {
            // The trail byte follows as a plain character, whatever its value.
            literalNext_ = true;
            kind_ = kTokChar;
            ch_ = b;
            return;
        }
        switch (b) {
        case '\\':
            // A backslash with nothing after it counts as the end of the pattern, so "a\" compiles
            // like "a".
            if (pos_ >= p_.size()) {
                kind_ = kTokEnd;
                return;
            }
            kind_ = kTokChar;
            ch_ = uint8_t(p_[pos_++]);
            return;
        case '|': kind_ = kTokAlt; return;
        case '(': kind_ = kTokOpen; return;
        case ')': kind_ = kTokClose; return;
        case '*': kind_ = kTokStar; return;
        case '+': kind_ = kTokPlus; return;
        default: kind_ = kTokChar; ch_ = b; return;
        }
    }

    // Returns null so that a caller can record the error and give up in one statement; the null
    // then passes up through every level to Parse.
    const Node* Fail(int error) {
        m_.error_ = error;
        return nullptr;
    }

    const Node* Make(int op, int ch, const Node* left, const Node* right) {
        auto* n = static_cast<Node*>(m_.pool_.Allocate(sizeof(Node)));
        if (!n) return Fail(kErrorMemory);
        *n = Node{op, ch, left, right};
        return n;
    }

    // Groups to the left, so a|b|c becomes (a|b)|c. An empty branch is valid, because
    // Concatenation returns an empty node for it.
    const Node* Alternation() {
        const Node* left = Concatenation();
        while (left && kind_ == kTokAlt) {
            Read();
            const Node* right = Concatenation();
            if (!right) return nullptr;
            left = Make(kOpAlt, 0, left, right);
        }
        return left;
    }

    const Node* Concatenation() {
        if (kind_ == kTokAlt || kind_ == kTokClose || kind_ == kTokEnd)
            return Make(kOpEmpty, 0, nullptr, nullptr);
        const Node* left = Repetition();
        // A star or plus does not end this loop. The second star of "a**" is therefore taken as
        // the start of a new operand, and Primary rejects it.
        while (left && kind_ != kTokAlt && kind_ != kTokClose && kind_ != kTokEnd) {
            const Node* right = Repetition();
            if (!right) return nullptr;
            left = Make(kOpConcat, 0, left, right);
        }
        return left;
    }

    const Node* Repetition() {
        const Node* n = Primary();
        if (!n) return nullptr;
        if (kind_ == kTokStar) {
            Read();
            return Make(kOpClosure, 0, n, nullptr);
        }
        if (kind_ == kTokPlus) {
            Read();
            // x+ is built as x followed by x*, with both parts sharing the node n. BuildNfa visits
            // that node twice, so the states inside the operand are spent twice.
            const Node* closure = Make(kOpClosure, 0, n, nullptr);
            return closure ? Make(kOpConcat, 0, n, closure) : nullptr;
        }
        return n;
    }

    const Node* Primary() {
        if (kind_ == kTokChar) {
            // ch_ is saved first because Read overwrites it when the next token is a character
            // too.
            const int ch = ch_;
            Read();
            return Make(kOpChar, ch, nullptr, nullptr);
        }
        if (kind_ == kTokOpen) {
            Read();
            const Node* n = Alternation();
            if (!n) return nullptr;
            if (kind_ != kTokClose) return Fail(1);
            Read();
            return n;
        }
        // Only a star or plus with no operand gets here, since Concatenation handles the other
        // tokens before it calls down.
        return Fail(0);
    }

    RegexMachine& m_;
    std::string_view p_;
    size_t pos_ = 0;
    bool literalNext_ = false;
    int kind_ = kTokEnd;
    int ch_ = 0;
};

// What every string of a sub-expression's language holds: `exact` when the language is one
// string; its common first bytes, its common last bytes and a run of bytes inside each.
struct RegexMachine::Literals {
    // Tells a language holding just the empty string (true, with exact empty) from one about which
    // nothing is certain (false, with the strings empty).
    bool isExact = false;
    std::string exact, prefix, suffix, inner;
};

// Works from the leaves up and keeps only what holds for each string the node can match.
// CompilePattern uses the inner run of the root as the required bytes.
RegexMachine::Literals RegexMachine::LiteralsOf(const Node* node) {
    Literals out;
    auto longest = [](std::initializer_list<const std::string*> all) {
        const std::string* best = *all.begin();
        // The comparison is strict, so the earliest of equally long strings wins: "ab*c" yields
        // "a", not "c".
        for (const std::string* s : all)
            if (s->size() > best->size()) best = s;
        return *best;
    };
    switch (node->op) {
    case kOpChar:
        out.isExact = true;
        out.exact = out.prefix = out.suffix = out.inner = std::string(1, char(node->ch));
        return out;
    case kOpEmpty:
        out.isExact = true;
        return out;
    case kOpClosure:
        return out;  // zero repetitions hold nothing
    case kOpConcat: {
        const Literals l = LiteralsOf(node->left), r = LiteralsOf(node->right);
        if (l.isExact && r.isExact) {
            out.isExact = true;
            out.exact = out.prefix = out.suffix = out.inner = l.exact + r.exact;
            return out;
        }
        // The certain prefix reaches into the right part only when the left part is one fixed
        // string, and the suffix works the same way from the other end. For x(abc|abd) the prefix
        // is "x" plus "ab".
        out.prefix = l.isExact ? l.exact + r.prefix : l.prefix;
        out.suffix = r.isExact ? l.suffix + r.exact : r.suffix;
        // The end of a left match touches the start of a right match, so the two certain pieces
        // join into one run: (cab|dab)z gives "ab" plus "z".
        const std::string joint = l.suffix + r.prefix;
        out.inner = longest({&l.inner, &r.inner, &joint, &out.prefix, &out.suffix});
        return out;
    }
    case kOpAlt: {
        const Literals l = LiteralsOf(node->left), r = LiteralsOf(node->right);
        if (l.isExact && r.isExact && l.exact == r.exact) return l;
        const std::string& lp = l.isExact ? l.exact : l.prefix;
        const std::string& rp = r.isExact ? r.exact : r.prefix;
        size_t n = 0;
        while (n < lp.size() && n < rp.size() && lp[n] == rp[n]) ++n;
        out.prefix = lp.substr(0, n);
        const std::string& ls = l.isExact ? l.exact : l.suffix;
        const std::string& rs = r.isExact ? r.exact : r.suffix;
        size_t m = 0;
        while (m < ls.size() && m < rs.size() && ls[ls.size() - 1 - m] == rs[rs.size() - 1 - m]) ++m;
        out.suffix = ls.substr(ls.size() - m);
        // Differing inner runs prove nothing about both branches, so only the shared prefix or
        // suffix is left to use: abc|abd keeps "ab".
        out.inner = l.inner == r.inner ? l.inner : longest({&out.prefix, &out.suffix});
        return out;
    }
    default:
        return out;
    }
}

// Numbers start at 1 and end at 199, because a StateSet has 25 bytes, room for bits 0 to 199.
// Callers must check for -1.
int RegexMachine::NewState() {
    if (stateCounter_ + 1 >= kMaxNfaStates) {
        error_ = 1;
        return -1;
    }
    return ++stateCounter_;
}

// Puts the new move at the front of the list. The order within a list does not matter, as the
// moves are gathered into sets.
bool RegexMachine::AddTransition(int from, int ch, int to) {
    if (from >= kMaxNfaStates) {
        error_ = kErrorMemory;
        return false;
    }
    auto* t = static_cast<Transition*>(pool_.Allocate(sizeof(Transition)));
    if (!t) {
        error_ = kErrorMemory;
        return false;
    }
    *t = Transition{ch, to, heads_[from]};
    heads_[from] = t;
    return true;
}

// Adds the moves that lead from one state to the other over exactly the strings of the node. Both
// end states exist already, so only concatenations and closures use up new numbers.
bool RegexMachine::BuildNfa(const Node* node, int from, int to) {
    switch (node->op) {
    case kOpChar: return AddTransition(from, node->ch, to);
    case kOpConcat: {
        const int m = NewState();
        return m >= 0 && BuildNfa(node->left, from, m) && BuildNfa(node->right, m, to);
    }
    case kOpAlt: return BuildNfa(node->left, from, to) && BuildNfa(node->right, from, to);
    case kOpClosure: {
        // The loop gets two states of its own instead of running on the end states, which the
        // branches of an alternation share. Looping directly on from would let a*|b accept "ab".
        const int a = NewState();
        if (a < 0) return false;
        const int b = NewState();
        return b >= 0 && AddTransition(from, kEmptyMove, a) && BuildNfa(node->left, a, b) &&
               AddTransition(b, kEmptyMove, a) && AddTransition(a, kEmptyMove, to);
    }
    case kOpEmpty: return AddTransition(from, kEmptyMove, to);
    default: error_ = 1; return false;
    }
}

namespace {
// State n is bit n % 8 of byte n / 8, so state 10 is bit 2 of byte 1.
inline bool Has(const std::array<uint8_t, 25>& s, int n) { return s[size_t(n / 8)] >> (n % 8) & 1; }
inline void Put(std::array<uint8_t, 25>& s, int n) { s[size_t(n / 8)] |= uint8_t(1 << (n % 8)); }
} // namespace

// Adds each state reachable by empty moves alone. A state enters the stack once, either from the
// initial set or when it is first put in, so the stack cannot overflow and the loops made by
// closures come to an end.
void RegexMachine::Close(StateSet& set) const {
    int stack[kMaxNfaStates];
    int top = 0;
    for (int n = 0; n <= stateCounter_; ++n)
        if (Has(set, n)) stack[top++] = n;
    while (top > 0) {
        const int n = stack[--top];
        for (const Transition* t = heads_[n]; t; t = t->next) {
            if (t->ch != kEmptyMove || Has(set, t->target)) continue;
            Put(set, t->target);
            stack[top++] = t->target;
        }
    }
}

// Returns the number of an equal set or adds a new row filled with -1. The set must be closed
// beforehand, or one state could be registered in two forms. It accepts when it holds NFA state 2,
// the accepting state.
int RegexMachine::Register(const StateSet& set) {
    for (int d = 0; d < dfaCount_; ++d)
        if (dfaSets_[size_t(d)] == set) return d;
    if (dfaCount_ >= kMaxDfaStates) {
        error_ = 1;
        return -1;
    }
    dfaSets_.push_back(set);
    dfaAccept_.push_back(Has(set, 2) ? 1 : 0);
    dfaNext_.resize(dfaNext_.size() + 256, int16_t(-1));
    return dfaCount_++;
}

// Makes one DFA state for each distinct set of NFA states reached. The closed start set is
// registered first and so gets number 0, where MatchPattern begins.
bool RegexMachine::BuildDfa() {
    StateSet start{};
    Put(start, 1);
    Close(start);
    if (Register(start) < 0) return false;
    // States are processed in the order they were made: the first unprocessed one each time.
    for (int d = 0; d < dfaCount_; ++d) {
        std::array<StateSet, 256> moves{};
        bool used[256] = {};
        const StateSet cur = dfaSets_[size_t(d)];
        for (int n = 0; n <= stateCounter_; ++n) {
            if (!Has(cur, n)) continue;
            for (const Transition* t = heads_[n]; t; t = t->next) {
                if (t->ch == kEmptyMove) continue;
                Put(moves[size_t(t->ch)], t->target);
                used[t->ch] = true;
            }
        }
        for (int ch = 0; ch < 256; ++ch) {
            // A byte without moves keeps -1 in the table. Registering its empty set would spend
            // one of the limited states on a dead end.
            if (!used[ch]) continue;
            Close(moves[size_t(ch)]);
            const int target = Register(moves[size_t(ch)]);
            if (target < 0) return false;
            dfaNext_[size_t(d) * 256 + size_t(ch)] = int16_t(target);
        }
    }
    return true;
}

bool RegexMachine::CompilePattern(std::string_view pattern) {
    // Each compile starts from fresh pool memory; the previous automaton is gone.
    pool_.FreeAll();
    // Cleared before the work starts, so that an early return leaves the machine marked as not
    // compiled.
    compiled_ = false;
    error_ = 0;
    stateCounter_ = 0;
    // The old list heads point into the pool memory just released, so they must be null before new
    // moves are linked in front of them.
    std::memset(heads_, 0, sizeof heads_);
    dfaCount_ = 0;
    dfaSets_.clear();
    dfaAccept_.clear();
    dfaNext_.clear();
    required_.clear();
    scanBuilt_ = 0;

    Parser parser(*this, pattern);
    const Node* tree = parser.Parse();
    if (!tree) return false;
    required_ = LiteralsOf(tree).inner;
    // The order of these two calls fixes the start as 1 and the accepting state as 2, numbers that
    // Register, BuildDfa and BuildScanner rely on.
    const int initial = NewState();
    const int accepting = NewState();
    if (initial != 1 || accepting != 2) return false;
    if (!BuildNfa(tree, initial, accepting)) return false;
    if (!BuildDfa()) return false;
    compiled_ = true;
    return true;
}

// Like BuildDfa, but the start state is put back after every byte, so one pass follows matches
// from all positions at once. Returns false when more than kMaxScanStates sets turn up; the
// partial tables are then not read.
bool RegexMachine::BuildScanner(const uint8_t* fold) const {
    scanFold_ = fold;
    scanNext_.clear();
    scanAccept_.clear();
    std::vector<StateSet> sets;
    std::map<StateSet, int> numbers;
    auto find = [&](const StateSet& set) -> int {
        if (const auto it = numbers.find(set); it != numbers.end()) return it->second;
        if (int(sets.size()) >= kMaxScanStates) return -1;
        numbers.emplace(set, int(sets.size()));
        sets.push_back(set);
        scanAccept_.push_back(Has(set, 2) ? 1 : 0);
        scanNext_.resize(scanNext_.size() + 256, 0);
        return int(sets.size()) - 1;
    };
    StateSet start{};
    Put(start, 1);
    Close(start);
    find(start);
    scanStartAccepts_ = Has(start, 2);
    for (size_t d = 0; d < sets.size(); ++d) {
        std::array<StateSet, 256> moves{};
        const StateSet cur = sets[d];
        for (int n = 0; n <= stateCounter_; ++n) {
            if (!Has(cur, n)) continue;
            for (const Transition* t = heads_[n]; t; t = t->next)
                if (t->ch != kEmptyMove) Put(moves[size_t(t->ch)], t->target);
        }
        for (int ch = 0; ch < 256; ++ch) {
            StateSet next = moves[size_t(ch)];
            // A byte may also take the moves of its folded image. With a fold from 'a' to 'A', 'a'
            // gets the moves of both and 'A' only its own, so the pattern has to be written in
            // folded bytes.
            if (fold && fold[ch] != ch)
                for (size_t k = 0; k < next.size(); ++k) next[k] |= moves[fold[ch]][k];
            Put(next, 1);
            Close(next);
            const int target = find(next);
            if (target < 0) return false;
            scanNext_[d * 256 + size_t(ch)] = uint16_t(target);
        }
    }
    return true;
}

// Ignores anchors and character boundaries, so a true answer still needs MatchPattern. The method
// is const but fills mutable tables, so calls on one machine must not overlap.
bool RegexMachine::MayMatch(std::string_view text, const uint8_t* fold) const {
    if (!compiled_) return true;
    // The fold is compared by address, so the contents behind a pointer must stay the same until
    // the next compile. A scanner that was given up is not tried again for the same fold.
    if (scanBuilt_ == 0 || scanFold_ != fold) scanBuilt_ = BuildScanner(fold) ? 1 : -1;
    if (scanBuilt_ < 0 || scanStartAccepts_) return true;
    const uint16_t* next = scanNext_.data();
    const uint8_t* accept = scanAccept_.data();
    unsigned state = 0;
    for (const char c : text) {
        state = next[state * 256 + uint8_t(c)];
        if (accept[state]) return true;
    }
    return false;
}

// Returns byte offsets with the end exclusive. An empty text has no match, even for a pattern that
// accepts the empty string.
MatchSpan RegexMachine::MatchPattern(std::string_view text, const MatchRequest& rq) const {
    MatchSpan none;
    const size_t len = text.size();
    if (!compiled_ || len == 0) return none;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());

    // A position is a character boundary unless the byte before it opens a double-byte
    // character, as a scan from the start of the text sees it.
    boundary_.assign(len + 1, 1);
    for (size_t i = 0; i < len;) {
        if (IsLeadByte(bytes[i]) && i + 1 < len) {
            boundary_[i + 1] = 0;
            i += 2;
        } else {
            ++i;
        }
    }
    // A lead byte with no trail byte leaves the end of the text inside a character, so no match
    // may end there. In 83 83 the second byte is a trail byte, its position is no boundary, and
    // the end stays valid.
    if (len >= 1 && IsLeadByte(bytes[len - 1]) && (len == 1 || boundary_[len - 1]))
        boundary_[len] = 0;

    const int16_t* next = dfaNext_.data();
    const uint8_t* accept = dfaAccept_.data();

    if (rq.down) {
        const size_t lastStart = rq.startAnchor ? 1 : len;
        for (size_t s = 0; s < lastStart; ++s) {
            if (!boundary_[s]) continue;
            int state = 0;
            size_t last = accept[0] ? s : SIZE_MAX;
            for (size_t p = s; p < len; ++p) {
                state = next[state * 256 + bytes[p]];
                if (state < 0) break;
                if (accept[state]) last = p + 1;
            }
            // Searching down skips empty matches: a* over "baaa" accepts nothing at 0, moves on
            // and returns 1 to 4. Only the longest end of a start is judged here.
            if (last == SIZE_MAX || last == s || !boundary_[last]) continue;
            if (rq.endAnchor && last != len) continue;
            return {true, int(s), int(last)};
        }
        return none;
    }

    // Up: the last start with any acceptable end, and its longest end. Every start is fed
    // bytes to the end of the text, so a later start can only win with a match of its own.
    auto ok = [&](size_t p) {
        return boundary_[p] && (!rq.endAnchor || (p == len && rq.reachesLineEnd));
    };
    for (size_t s = rq.startAnchor ? 0 : len - 1;; --s) {
        if (boundary_[s]) {
            int state = 0;
            // Searching up does allow an empty match, so a* over "bbbb" returns the empty span at
            // 3.
            size_t best = accept[0] && ok(s) ? s : SIZE_MAX;
            for (size_t p = s; p < len; ++p) {
                state = next[state * 256 + bytes[p]];
                if (state < 0) break;
                if (accept[state] && ok(p + 1)) best = p + 1;
            }
            if (best != SIZE_MAX) return {true, int(s), int(best)};
        }
        // s is unsigned, so the loop has to leave here before the decrement would wrap below zero.
        if (s == 0) break;
    }
    return none;
}

} // namespace q3v::ide
