// The test-and-insert sets of the assembler source: externals, publics and statics
// declared so far (by symbol position) and pseudo-registers (by number).
#pragma once

#include <cstdint>
#include <unordered_set>

namespace q3v::lo {

class LookupSet {
  public:
    // 1 when the key is already in the set; otherwise it is inserted and the result is 0.
    int find(std::uint32_t key) { return keys_.insert(key).second ? 0 : 1; }
    void clear() { keys_.clear(); }

  private:
    std::unordered_set<std::uint32_t> keys_;
};

struct LookupSets {
    LookupSet ext, pub, stc, sad;
    int findext(std::uint32_t pos) { return ext.find(pos); }
    int findpub(std::uint32_t pos) { return pub.find(pos); }
    int findstc(std::uint32_t pos) { return stc.find(pos); }
    int findsad(std::uint32_t reg) { return sad.find(reg); }
    void clear() {
        ext.clear();
        pub.clear();
        stc.clear();
        sad.clear();
    }
};

} // namespace q3v::lo
