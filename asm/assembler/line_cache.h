// Pass 1's kept instruction lines by their text. A line of the main source whose text is
// the same as that of a line kept earlier is lexed and parsed the same way as long as its
// symbols still read as plain names (the parse depends on nothing else), so its record is
// taken from the earlier line instead of reading the text again. Generated and compiled code
// repeats whole lines often (the same register moves, the same branches to a label).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace q3v::asm_ {

class LineCache {
  public:
    // Longer lines are not looked up: their parse costs far more than a miss.
    static constexpr size_t kMaxText = 160;

    // Slots for a source of this many bytes (the largest table by default).
    explicit LineCache(size_t source_bytes = SIZE_MAX);

    // The line at the start of `window` up to and including its line end; empty when the
    // line end is not within kMaxText bytes.
    static std::string_view line_text(std::string_view window);
    static uint32_t hash(std::string_view text);

    // The record kept for a line of this text, or null.
    const uint8_t* find(std::string_view text, uint32_t hash) const {
        const Slot& s = slots_[hash & mask_];
        if (s.hash != hash || s.length != text.size() ||
            std::memcmp(s.text, text.data(), text.size()) != 0)
            return nullptr;
        return s.record;
    }
    // The text must stay where it is while the cache is used (the main source's buffer).
    // A later line of another text that falls on the same slot takes its place.
    void add(std::string_view text, uint32_t hash, const uint8_t* record);

    size_t slot_count() const { return mask_ + 1; }

  private:
    // Direct-mapped: where texts fall on one slot the later one stays.
    static constexpr size_t kMaxSlots = size_t{1} << 14;
    struct Slot {
        const char* text = nullptr;
        uint32_t hash = 0;
        uint32_t length = 0;
        const uint8_t* record = nullptr;
    };
    size_t mask_;
    std::unique_ptr<Slot[]> slots_;
};

} // namespace q3v::asm_
