/*
 * Works a direct-mapped table: line_text cuts a line from the source, hash makes its key, and add
 * stores the text's address and record in the one slot that the key's low bits select.
 */
#include "asm/assembler/line_cache.h"

#include "asm/assembler/name_hash.h"
#include "asm/assembler/table_size.h"

#include <cstring>

namespace q3v::asm_ {

// slots_ is sized from mask_, so mask_ must stay declared first.
LineCache::LineCache(size_t source_bytes)
    : mask_(slots_for_source(source_bytes, kMaxSlots) - 1),
      slots_(std::make_unique<Slot[]>(mask_ + 1)) {}

std::string_view LineCache::line_text(std::string_view window) {
    // The line end counts toward the limit: 159 characters plus a newline fit, 160 do not.
    const size_t n = window.size() < kMaxText ? window.size() : kMaxText;
    const void* end = std::memchr(window.data(), '\n', n);
    if (!end) return {};
    return window.substr(0, static_cast<size_t>(static_cast<const char*>(end) - window.data()) + 1);
}

uint32_t LineCache::hash(std::string_view text) {
    return name_hash(text.data(), text.size());
}

void LineCache::add(std::string_view text, uint32_t hash, const uint8_t* record) {
    // An end mark inside the text ends the input when it is read: never the same line.
    if (text.size() > kMaxText || std::memchr(text.data(), 0x1A, text.size())) return;
    slots_[hash & mask_] = {text.data(), hash, static_cast<uint32_t>(text.size()), record};
}

} // namespace q3v::asm_
