/*
 * Checks where a line's text is cut, that a lookup compares text and not just hash or slot, how
 * the table size follows the source size, and that the hash reacts to a change of each byte.
 */
#include "asm/assembler/line_cache.h"
#include "asm/assembler/table_size.h"

#include <gtest/gtest.h>

#include <string>

namespace q3v::asm_ {
namespace {

TEST(LineCache, LineTextEndsAtTheLineEndWithinTheLookedUpLength) {
    // 159 characters and the newline make exactly kMaxText bytes; past_limit puts its newline one
    // byte beyond the searched range.
    const std::string at_limit = std::string(LineCache::kMaxText - 1, 'x') + "\n";
    const std::string past_limit = std::string(LineCache::kMaxText, 'x') + "\n";
    struct Case {
        std::string window, text;
    } cases[] = {
        {"\tNOP\n\tNOP\n", "\tNOP\n"},
        {"\n\tNOP\n", "\n"},
        {"\tNOP", ""}, // last line without a line end
        {at_limit + "next\n", at_limit},
        {past_limit, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineCache::line_text(c.window), c.text) << c.window.substr(0, 20);
}

TEST(LineCache, FindsOnlyTheSameText) {
    LineCache cache;
    // The offsets below follow from the line lengths: the first two lines have 11 bytes each, the
    // third has 12 because of the blank before its newline, so the fourth starts at 34.
    const std::string source = "\tMOV\tA, #1\n\tMOV\tA, #2\n\tMOV\tA, #1 \n\tMOV\tA, #1\x1A\n";
    const std::string_view one = std::string_view(source).substr(0, 11);
    const std::string_view two = std::string_view(source).substr(11, 11);
    const std::string_view blank = std::string_view(source).substr(22, 12);
    const std::string_view mark = std::string_view(source).substr(34);
    // Only the addresses matter: they tell which add a lookup came from.
    const uint8_t records[3] = {};
    cache.add(one, LineCache::hash(one), &records[0]);
    cache.add(two, LineCache::hash(two), &records[1]);
    cache.add(mark, LineCache::hash(mark), &records[2]);
    const std::string copy(one); // same text elsewhere
    EXPECT_EQ(cache.find(copy, LineCache::hash(copy)), &records[0]);
    EXPECT_EQ(cache.find(two, LineCache::hash(two)), &records[1]);
    EXPECT_EQ(cache.find(blank, LineCache::hash(blank)), nullptr);
    EXPECT_EQ(cache.find(mark, LineCache::hash(mark)), nullptr); // never kept with an end mark
    // A text whose hash falls on a taken slot takes it over.
    cache.add(two, LineCache::hash(one), &records[2]);
    // The slot now has one's hash and two's text. Both texts are 11 bytes long, so only the byte
    // comparison can reject this lookup.
    EXPECT_EQ(cache.find(one, LineCache::hash(one)), nullptr);
}

// The cases fit one slot for four source bytes, rounded up to a power of two: 1028 bytes give 257,
// hence 512, while 90,000 give 22,500, which is cut to 16,384.
TEST(LineCache, TableGrowsWithTheSourceUpToItsLargestSize) {
    struct Case {
        size_t source_bytes, slots;
    } cases[] = {
        {0, kFewestSlots},
        {1024, kFewestSlots},
        {1028, 512},
        {4 * 1000, 1024},
        {4 * 1024, 1024},
        {90'000, size_t{1} << 14},
        {size_t{1} << 30, size_t{1} << 14},
        {SIZE_MAX, size_t{1} << 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineCache(c.source_bytes).slot_count(), c.slots) << c.source_bytes;
    // The smallest table still tells texts apart and keeps what it was given.
    LineCache small(0);
    // With twice as many texts as slots some must share a slot, yet only the one text added may be
    // found.
    std::string texts[2 * kFewestSlots];
    for (size_t i = 0; i < std::size(texts); ++i)
        texts[i] = "\tMOV\tA, #" + std::to_string(i) + "\n";
    const uint8_t record = 0;
    small.add(texts[7], LineCache::hash(texts[7]), &record);
    size_t found = 0;
    for (const std::string& t : texts)
        found += small.find(t, LineCache::hash(t)) != nullptr;
    EXPECT_EQ(found, 1u);
    EXPECT_EQ(small.find(texts[7], LineCache::hash(texts[7])), &record);
}

TEST(LineCache, HashSeesEveryByte) {
    const std::string base(40, 'a');
    const uint32_t h = LineCache::hash(base);
    for (size_t i = 0; i < base.size(); ++i) {
        std::string t = base;
        t[i] = 'b';
        EXPECT_NE(LineCache::hash(t), h) << i;
    }
    // Dropping the last byte of equal letters must change the hash too, so a shorter run is told
    // from a longer one.
    EXPECT_NE(LineCache::hash(base.substr(0, 39)), h);
}

} // namespace
} // namespace q3v::asm_
