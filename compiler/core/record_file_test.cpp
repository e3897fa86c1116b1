#include "compiler/core/core_test_env.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace q3v::core::testing {
namespace {

using RecordFileTest = CoreTest;

struct Rec {
    std::uint32_t a, b, c; // 12 bytes; the last record is cut to 10 bytes below
};

TEST_F(RecordFileTest, SpillsToDiskAndReadsBackThroughKeepAndReopen) {
    vsetmemlimit(8 * 1024); // the 4 KB buffer fits, its first 32 KB step does not
    int f = vcreate("$40", 4);
    std::vector<std::uint32_t> pos;
    for (std::uint32_t i = 0; i < 3000; ++i) {
        Rec r{i, i * 7, ~i};
        pos.push_back(vwrite(f, &r, 10)); // 10 bytes take 3 words
    }
    EXPECT_EQ(pos.front(), 1u);
    EXPECT_EQ(pos[1], 4u);
    EXPECT_EQ(vgetpos(f), 1u + 3000 * 3);
    EXPECT_TRUE(vslot_on_disk(f));
    EXPECT_EQ(tmpfiletbl[40].state, kTmpHandleOpen);

    // Overwrite a record across the memory/disk border and read everything back.
    for (std::uint32_t i = 0; i < 3000; ++i) {
        Rec r{};
        vget(f, pos[i], &r, 10);
        ASSERT_EQ(r.a, i);
        ASSERT_EQ(r.b, i * 7);
        ASSERT_EQ(r.c & 0xffff, ~i & 0xffff);
    }
    std::uint32_t big[600];
    for (std::uint32_t i = 0; i < 600; ++i)
        big[i] = 0xabc00000 + i;
    vput(f, 800, big, sizeof big); // positions 800-1399 straddle the 1024-word buffer
    std::uint32_t back[600] = {};
    vget(f, 800, back, sizeof back);
    EXPECT_EQ(0, std::memcmp(big, back, sizeof big));

    vclose(f, 1);
    EXPECT_EQ(tmpfiletbl[40].state, kTmpKept);
    EXPECT_EQ(std::filesystem::file_size(temp("$40")), 3000u * 3 * 4);

    vsetmemlimit(std::numeric_limits<std::size_t>::max());
    int g = vopen("$40");
    EXPECT_TRUE(vslot_on_disk(g)); // the reopened file keeps its handle
    EXPECT_EQ(vgetpos(g), 1u + 3000 * 3);
    std::uint32_t again[600] = {};
    vget(g, 800, again, sizeof again);
    EXPECT_EQ(0, std::memcmp(big, again, sizeof big));
    Rec r{};
    std::uint32_t n = 0;
    while (std::uint32_t p = vread(g, &r, 10)) {
        EXPECT_EQ(p, 1 + n * 3);
        ++n;
    }
    EXPECT_EQ(n, 3000u);
    vclose(g, 0);
    EXPECT_EQ(tmpfiletbl[40].state, kTmpNone);
    EXPECT_TRUE(temp_files().empty());
}

TEST_F(RecordFileTest, RecordUpToCapacityStaysInMemoryOneWordMoreSpills) {
    vsetmemlimit(1024 + 16);   // exactly the 1 KB buffer: it can never grow
    int f = vcreate("$41", 1); // capacity 256 words: positions 1-255 are in memory
    std::vector<std::uint32_t> words(255, 0x11223344);
    EXPECT_EQ(v_alloc(f, 255 * 4), 1u);
    vput(f, 1, words.data(), 255 * 4);
    EXPECT_FALSE(vslot_on_disk(f));
    std::uint32_t w = 0x55667788;
    EXPECT_EQ(vwrite(f, &w, 4), 256u);
    EXPECT_TRUE(vslot_on_disk(f));
    EXPECT_EQ(std::filesystem::file_size(temp("$41")), 256u * 4);
    std::uint32_t r = 0;
    vget(f, 256, &r, 4);
    EXPECT_EQ(r, w);
    vclose(f, 0);
    EXPECT_TRUE(temp_files().empty());
}

// A record read whole at the end of a file that stayed in memory may reach past the buffer:
// the words beyond it were never written and read as zeros, as they do from a file on disk.
TEST_F(RecordFileTest, AReadPastTheBufferOfAFileInMemoryFindsZeros) {
    vsetmemlimit(1024 + 16);   // exactly the 1 KB buffer: it can never grow
    int f = vcreate("$42", 1); // capacity 256 words: positions 1-255 are in memory
    std::vector<std::uint32_t> words(254, 0x11223344);
    EXPECT_EQ(vwrite(f, words.data(), 254 * 4), 1u);
    EXPECT_FALSE(vslot_on_disk(f));
    std::uint32_t back[4] = {1, 1, 1, 1};
    vget(f, 253, back, sizeof back); // 253-256: two written words, then past the buffer
    EXPECT_EQ(back[0], 0x11223344u);
    EXPECT_EQ(back[1], 0x11223344u);
    EXPECT_EQ(back[3], 0u);
    EXPECT_FALSE(vslot_on_disk(f));
    vclose(f, 0);
    EXPECT_TRUE(temp_files().empty());
}

TEST_F(RecordFileTest, FileWithoutAnyBufferWorksFromDisk) {
    vsetmemlimit(0);
    int f = vcreate("$42", 16);
    for (std::uint32_t i = 1; i <= 100; ++i)
        EXPECT_EQ(vwrite(f, &i, 4), i);
    EXPECT_TRUE(vslot_on_disk(f));
    vrewind(f);
    std::uint32_t v = 0;
    EXPECT_EQ(vread(f, &v, 4), 1u);
    EXPECT_EQ(v, 1u);
    vsetpos(f, 100);
    EXPECT_EQ(vread(f, &v, 4), 100u);
    EXPECT_EQ(v, 100u);
    EXPECT_EQ(vread(f, &v, 4), 0u); // at the end: nothing read
    EXPECT_EQ(v, 100u);
    vclose(f, 1);
    int g = vopen("$42"); // still no memory: the reopened file is read from disk
    vget(g, 50, &v, 4);
    EXPECT_EQ(v, 50u);
    vrelease(g, 51);
    vclose(g, 1);
    EXPECT_EQ(std::filesystem::file_size(temp("$42")), 50u * 4); // released words are gone
    vclose(vopen("$42"), 0);
    EXPECT_TRUE(temp_files().empty());
}

TEST_F(RecordFileTest, ResidentFileSurvivesThePassWithoutDisk) {
    int f = vcreate("$12", 4);
    int other = vcreate("$43", 4);
    const char text[] = "resident";
    std::uint32_t p = vwrite(f, text, sizeof text);
    char first[4] = {};
    vsetpos(f, 1);
    while (vread(f, first, sizeof first) != 0) {
    } // read to the end, as a pass does before it keeps the file
    vclose(f, 1);
    EXPECT_TRUE(vslot_open(f));
    EXPECT_TRUE(temp_files().empty());
    vinit(); // the next pass
    EXPECT_FALSE(vslot_open(other));
    EXPECT_EQ(vopen("$12"), f);
    char again[4] = {};
    EXPECT_EQ(vread(f, again, sizeof again), 1u); // from the first word again
    EXPECT_EQ(std::string(again, 4), "resi");
    char back[sizeof text] = {};
    vget(f, p, back, sizeof back);
    EXPECT_STREQ(back, text);
    vclose(f, 0);
    EXPECT_FALSE(vslot_open(f));
}

// The observer sees a file that is given up, still readable, and not one that is kept.
TEST_F(RecordFileTest, DropObserverReadsADiscardedFileBeforeItGoes) {
    static std::vector<std::string> seen;
    seen.clear();
    const DropObserver old = vset_drop_observer([](int slot, const char* name) {
        char text[8] = {};
        vget(slot, 1, text, 5);
        seen.push_back(std::string(name) + ":" + text);
    });
    int kept = vcreate("$31", 4), gone = vcreate("$30", 4);
    vwrite(kept, "kept", 5);
    vwrite(gone, "gone", 5);
    vclose(kept, 1);
    vclose(gone, 0);
    vset_drop_observer(old);
    EXPECT_EQ(seen, std::vector<std::string>{"$30:gone"});
    EXPECT_FALSE(vslot_open(gone));
}

TEST_F(RecordFileTest, MisuseIsAnInternalErrorThatAbortsThePass) {
    ASSERT_NO_THROW(msginit());
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(vclose(5, 0), PassAbort);
    int f = vcreate("$44", 1);
    EXPECT_THROW(vget(f, 0, nullptr, 4), PassAbort);
    EXPECT_THROW(vopen("$77"), PassAbort);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("[ commonwd<"), std::string::npos);
    EXPECT_NE(out.find("vclose: not open] CCQ3V0 error C0101: Internal error\n"),
              std::string::npos);
    EXPECT_NE(out.find("resident: ptr==0] "), std::string::npos);
    EXPECT_NE(out.find("CCQ3V0 error F0904: Cannot open temp\n"), std::string::npos);
    EXPECT_EQ(block_.error_count, 3u);
    EXPECT_EQ(block_.abort_flag, 1);
}

TEST_F(RecordFileTest, SlotTableOverflow) {
    ASSERT_NO_THROW(msginit());
    for (int i = 0; i < kSlotCount; ++i)
        vcreate("$50", 1);
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(vcreate("$51", 1), PassAbort);
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("vcreate: vf table overflow"),
              std::string::npos);
}

TEST_F(RecordFileTest, CleanupAfterAnAbortRemovesEveryTemporaryFile) {
    block_.ecc_kind = kOutFile;
    CommData caller = block_;
    CommData own{};
    CommData* comw = nullptr;
    ::testing::internal::CaptureStdout();
    int rc = run_pass(&caller, own, comw, [] {
        msginit();
        vsetmemlimit(0);
        int a = vcreate("$30", 4);
        int b = vcreate("$45", 4);
        std::uint32_t x = 1;
        vwrite(a, &x, 4);
        vwrite(b, &x, 4);
        vclose(b, 1);
        error(200, 0, 0);
    });
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(temp_files().size(), 3u); // $19, $30, $45
    tmpfile_cleanup(caller);
    EXPECT_TRUE(temp_files().empty());
    for (int i = 10; i < kTmpTableSize; ++i)
        EXPECT_EQ(tmpfiletbl[i].state, kTmpNone) << i;
}

} // namespace
} // namespace q3v::core::testing
