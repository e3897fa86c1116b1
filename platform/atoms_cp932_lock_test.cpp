#include "platform/atoms.h"
#include "platform/cp932_text.h"
#include "platform/file_lock.h"
#include "platform/process_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>


namespace q3v::platform {
namespace {

using testing::ScratchDir;

TEST(Atoms, ExactReferenceCountedAndFull) {
    AtomTable t;
    const std::string longname(1000, 'x'); // no length limit
    const Atom a = t.add("/w/Main.c"), b = t.add("/w/main.c"), c = t.add(longname);
    EXPECT_GE(a, kFirstAtom);
    EXPECT_NE(a, b); // exact comparison, case included
    EXPECT_EQ(t.add("/w/Main.c"), a);
    EXPECT_EQ(t.name(c), longname);
    EXPECT_EQ(t.add(""), 0);
    EXPECT_TRUE(t.remove(a));
    EXPECT_EQ(t.name(a), "/w/Main.c"); // one reference left
    EXPECT_TRUE(t.remove(a));
    EXPECT_EQ(t.name(a), std::nullopt);
    EXPECT_EQ(t.find("/w/Main.c"), 0);
    EXPECT_FALSE(t.remove(a));
    EXPECT_FALSE(t.remove(0x1234));
    AtomTable full;
    for (size_t i = 0; i < kAtomCapacity; ++i)
        ASSERT_NE(full.add(std::to_string(i)), 0) << i;
    EXPECT_EQ(full.add("one more"), 0);
    EXPECT_EQ(full.add("5"), full.find("5")); // known texts still answer
    ASSERT_TRUE(full.remove(full.find("7")));
    EXPECT_NE(full.add("one more"), 0); // a freed slot is reused
}

TEST(Cp932Text, LeadTrailNextSearchAndCase) {
    const std::string s = "C:\\\x95\x5C\\a\x83\x41"; // 表 (0x95 0x5C), ア (0x83 0x41)
    EXPECT_TRUE(cp932::is_lead_at(s, 3));
    EXPECT_TRUE(cp932::is_trail_at(s, 4));
    EXPECT_FALSE(cp932::is_lead_at(s, 4));
    EXPECT_FALSE(cp932::is_trail_at(s, 5));
    EXPECT_EQ(cp932::next_char(s, 3), 5u);
    EXPECT_EQ(cp932::next_char(s, 0), 1u);
    EXPECT_EQ(cp932::find_char(s, '\\', 3), 5u); // the 0x5C inside 表 is no backslash
    EXPECT_EQ(cp932::rfind_char(s, '\\'), 5u);
    EXPECT_EQ(cp932::find_char(s, 'A'), std::string::npos); // 0x41 is ア's second byte
    EXPECT_EQ(cp932::find(s, "\x5C\\"), std::string::npos);
    EXPECT_EQ(cp932::find(s, "\\a"), 5u);
    EXPECT_EQ(cp932::to_upper(s), "C:\\\x95\x5C\\A\x83\x41");
    EXPECT_EQ(cp932::to_lower("AB\x83\x41Z"), "ab\x83\x41z"); // ア's 0x41 kept
    EXPECT_TRUE(cp932::equal_nocase("main.C", "MAIN.c"));
    EXPECT_FALSE(cp932::equal_nocase("\x83\x41", "\x83\x61"));
    EXPECT_LT(cp932::compare_nocase("abc", "ABD"), 0);
    EXPECT_FALSE(cp932::is_lead_at("\x95", 0)); // a lead byte at the end stands alone
}

TEST(FileLock, OtherProcessHoldsOwnLocksNeverCount) {
    ScratchDir d;
    const std::string f = d.write("doc.c", "x");
    EXPECT_FALSE(file_locked_by_other(f));
    EXPECT_FALSE(file_locked_by_other(d / "missing"));
    {
        auto own = FileLock::try_lock(f);
        ASSERT_TRUE(own);
        EXPECT_FALSE(file_locked_by_other(f)); // our own lock
    }
    testing::LockHeldElsewhere other(f);
    ASSERT_TRUE(other.held());
    EXPECT_TRUE(file_locked_by_other(f));
    EXPECT_FALSE(FileLock::try_lock(f));
    other.release();
    EXPECT_FALSE(file_locked_by_other(f));
}

} // namespace
} // namespace q3v::platform
