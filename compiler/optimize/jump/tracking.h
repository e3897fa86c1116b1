// What carries the branch and label lists of one function from one iteration to the next
// instead of a new build from $30: the code bytes of the records (byte addresses as the
// iteration's build gives them), the next significant record after a position, and per
// transformation the entries whose inputs changed since it last looked at them.
//
// Every transformation looks at its entries in list order and changes records and lists
// only at entries whose inputs differ from the iteration before (a change of an entry always
// changes its own inputs). So an entry none of whose inputs changed since its last look does
// nothing, and the transformation looks only at the entries marked since: the result is the
// one of a walk over every entry, and an iteration costs what it changes.
#pragma once

#include "compiler/optimize/jump/lists.h"

#include <cstdint>
#include <set>
#include <vector>

namespace q3v::jo {

// Test switch: false builds the lists again at every iteration and looks at every entry
// (the walk the carried lists must agree with).
extern bool g_carry_lists;

// The transformations, by the lists their entries come from.
enum Sweep : int {
    kSweepUnitLb,  // labels: the pair of a label and the next one
    kSweepDelLb,   // labels
    kSweepBr2Br,   // labels
    kSweepNoEfBr,  // branches
    kSweepBrToLb,  // branches
    kSweepUncndBr, // branches: the pair of a branch and the next one
    kSweepSamLBr,  // branches: the pair of a branch and the one before it
    kSweeps
};

// A set of entry indices with the next member at or after an index: a bit per entry and a
// bit per word of them.
class MarkSet {
  public:
    void reset(int n) {
        bits_.assign(std::size_t(n + 63) / 64, 0);
        words_.assign((bits_.size() + 63) / 64, 0);
    }
    void clear() {
        bits_.clear();
        words_.clear();
    }
    void insert(int e) {
        const std::size_t w = std::size_t(e) / 64;
        if (w >= bits_.size()) return;
        bits_[w] |= std::uint64_t{1} << (e % 64);
        words_[w / 64] |= std::uint64_t{1} << (w % 64);
    }
    void erase(int e) {
        const std::size_t w = std::size_t(e) / 64;
        bits_[w] &= ~(std::uint64_t{1} << (e % 64));
        if (bits_[w] == 0) words_[w / 64] &= ~(std::uint64_t{1} << (w % 64));
    }
    // The first member at or after e, or -1.
    int next(int e) const {
        std::size_t w = std::size_t(e) / 64;
        if (w >= bits_.size()) return -1;
        if (std::uint64_t b = bits_[w] & (~std::uint64_t{0} << (e % 64)))
            return int(w * 64 + std::size_t(__builtin_ctzll(b)));
        ++w;
        for (std::size_t g = w / 64; g < words_.size(); ++g) {
            std::uint64_t m = words_[g];
            if (g == w / 64) m &= ~std::uint64_t{0} << (w % 64);
            if (m == 0) continue;
            const std::size_t word = g * 64 + std::size_t(__builtin_ctzll(m));
            return int(word * 64 + std::size_t(__builtin_ctzll(bits_[word])));
        }
        return -1;
    }

  private:
    std::vector<std::uint64_t> bits_, words_;
};

struct Tracking {
    bool on = false;
    Pos base = 0; // the position of the function's first record after its begin record
    std::uint32_t slots = 0;
    std::vector<std::uint32_t> size;   // code bytes by slot
    std::vector<std::int64_t> tree;    // their prefix sums (a Fenwick tree)
    std::vector<std::uint32_t> skip;   // the next slot that may be significant
    std::vector<int> branch_at;        // the branch entry of a slot, or -1
    std::vector<int> label_at;         // the placed label entry of a slot, or -1
    std::uint32_t end_slot = 0;        // the function's end record (or slots)
    std::vector<Pos> deleted;          // records deleted in this iteration
    std::vector<Pos> unsized;          // records whose size the table does not give
    std::set<Pos> branches;            // positions of the live branches
    int first_unplaced = 0;            // the labels from here on were only referenced
    MarkSet marked[kSweeps];           // entries to look at, by index
};

extern Tracking trk;

// After make_lst: the record sizes, the significant records and every entry marked.
void track_function(Pos end);
void untrack();

// Code bytes of the function up to and including the record at p, as the iteration began.
std::int64_t address_of(Pos p);
// The first significant record after p within the function, or kPosEnd; false when the
// position lies outside the tracked function.
bool tracked_nextpos(Pos p, Pos& out);

// Change notes of the record rewriters and the list helpers.
void touch_branch(int b);
void touch_label(int l);
void note_deleted(Pos p);
void note_branch_gone(int b);

// Between two iterations: the deleted records' bytes leave the addresses, the entries
// whose short-range tests span them are marked, labels left without a reference and never
// placed are dropped (a new build would not hold them), and the size messages of a new build
// are raised again.
void next_iteration();

// Looks at the marked entries of one transformation in list order; an entry marked while
// an earlier one is looked at is looked at in the same walk, one marked behind the walk in
// the next iteration. An entry whose look raised an internal check stays marked, as a walk
// over every entry would raise it again.
template <class F> void for_marked(Sweep s, F&& look) {
    MarkSet& m = trk.marked[s];
    for (int e = m.next(0); e >= 0; e = m.next(e + 1)) {
        m.erase(e);
        const std::uint32_t checks = js.checks;
        look(e);
        if (js.checks != checks) m.insert(e);
    }
}

} // namespace q3v::jo
