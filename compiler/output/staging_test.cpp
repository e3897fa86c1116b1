/*
 * Checks the block buffering of a single channel, then the choice of code channel by the two
 * segment flags.
 */
#include "compiler/output/staging.h"

#include <gtest/gtest.h>

namespace q3v::lo {
namespace {

TEST(Staging, ChannelsWriteWholeBlocksAndReturnTheOffsetBefore) {
    Staging s;
    EXPECT_EQ(s.obj.put(nullptr, 40), 0u);
    EXPECT_EQ(s.obj.contents().size(), 32u); // one full block written, 8 bytes waiting
    EXPECT_EQ(s.obj.fill(), 8);
    EXPECT_EQ(s.obj.size(), 40u);
    const std::uint8_t b[] = {1, 2, 3};
    // The offset counts the 8 waiting bytes too, so it is 40 and not the 32 already in the
    // contents.
    EXPECT_EQ(s.obj.put(b, 3), 40u);
    s.obj.flush();
    // The flush moves the 8 waiting zeros and the 3 new bytes: 32 + 11 = 43.
    ASSERT_EQ(s.obj.contents().size(), 43u);
    EXPECT_EQ(s.obj.contents()[40], 1);
    // Only the low 16 bits of a count are taken.
    EXPECT_EQ(s.cdata.put(nullptr, 0x10002), 0u);
    EXPECT_EQ(s.cdata.size(), 2u);
}

TEST(Staging, PutrawGoesToTheCurrentCodeSection) {
    struct Case {
        bool calf, bank;
        int which; // 0 code, 1 callf, 2 bank
    } cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 1}};
    for (const Case& c : cases) {
        Staging s;
        s.calfseg = c.calf;
        s.bankseg = c.bank;
        const std::uint8_t b[] = {0xAF, 0x00};
        s.putraw(2, b);
        // ladrs advances whichever channel is current; the loop below also requires the two other
        // channels to stay empty.
        EXPECT_EQ(s.ladrs, 2u);
        const Channel* ch[] = {&s.obj, &s.clf, &s.bank};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ch[i]->size(), i == c.which ? 2u : 0u) << c.calf << c.bank << i;
    }
}

} // namespace
} // namespace q3v::lo
