/*
 * Drives erase, blank check, programming, verify, security and checksum through the PRRFlsh calls
 * against a simulated device, then compares the progress records, the device's command log and its
 * array with what is expected. A test loads a parameter text, starts the device, connects, sets
 * the option byte and posts a command, in that order. Posting returns 0 even for a command that is
 * refused later, because the refusal arrives as a record with an error code. Tests that loop over
 * cases end each round with finish_case, so that the next one loads and starts afresh.
 */
#include "flash/gen3/gen3_harness_for_tests.h"

#include "flash/common/errors.h"
#include "flash/common/hex_reader.h"

#include <cstring>

namespace q3v::flash::testing {
namespace {

// Passed as the extra text of prm_text wherever a test needs the blank check. Without this line
// the blank check ends with error 15, as BlankCheckNeedsTheDevicesBit shows.
const std::string kBlankBit = "RANSET 0 0 0 0 02\r\n";

// An image of `bytes` at `start`, as the hex reader leaves it.
std::unique_ptr<HexContext> image_at(uint32_t start, const std::vector<uint8_t>& bytes) {
    // The bytes must not be empty and must end within kImageSize: the copy has no bounds check,
    // and highest is worked out as the last byte's address. Addresses without data stay 0xFF, the
    // value of erased flash, so a test can tell filler from data.
    auto h = std::make_unique<HexContext>();
    h->image = std::make_unique<uint8_t[]>(kImageSize);
    std::memset(h->image.get(), 0xFF, kImageSize);
    std::memcpy(h->image.get() + start, bytes.data(), bytes.size());
    // The start is rounded down to 16, highest is the exact last data address, and the size is
    // rounded up to 256. For 11 bytes at 0x3FF5 this gives start 0x3FF0, highest 0x3FFF and size
    // 0x100, so start plus size is 0x40F0 although the data end at 0x3FFF.
    h->result.start = start / 16 * 16;
    h->result.highest = start + uint32_t(bytes.size()) - 1;
    h->result.size = (h->result.highest - h->result.start + 256) / 256 * 256;
    h->state = 1;
    return h;
}

// Steps of 7 wrap modulo 256 and run through all 256 values before repeating, so a shifted or
// swapped stretch shows up in a comparison. Two seeds give a different byte at every index. The
// value 0xFF does occur, first at index 146 for seed 1, so a 0xFF inside the data is not a gap.
std::vector<uint8_t> pattern(size_t n, uint8_t seed = 1) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(seed + i * 7);
    return v;
}

// Shared steps for the tests below. Checks in run are EXPECT, since ASSERT cannot be used in a
// function that returns a value; a failed connect or post therefore does not stop the helper.
class ProgramTest : public Gen3Test {
  protected:
    // Connects, sets the option byte, posts `command` and collects its records up to the
    // one with `last` as its text (or an error).
    std::string run(uint8_t option, const std::function<int()>& command, const std::string& last) {
        // The match on `last` is exact, not by prefix. Tests that expect a failure pass an empty
        // string, so that collecting goes on until a record with an error arrives. Each run
        // connects again, which lets one test run several commands in a row.
        connect();
        EXPECT_EQ(PRRFlshCmdOpt(ctx_, option), 0);
        EXPECT_EQ(command(), 0);
        return texts(until([&](const FlshProgress& r) { return r.error != 0 || last == r.text; }));
    }
    // The worker is waiting again: an abort is answered at once.
    void expect_idle() {
        // The first record to arrive has to be the abort's answer. A record left over from the
        // previous command would be taken instead and fail the text check, so this also shows that
        // the sequence posted nothing after the record the test stopped at.
        ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
        auto r = until([](const FlshProgress&) { return true; });
        ASSERT_EQ(r.size(), 1u);
        EXPECT_STREQ(r[0].text, "ABORT ok.");
    }
    // The command lines of the device log in order, cut before " at ". Codes 00, 9x and Cx are
    // left out, so a run that connects and is then refused gives an empty list, which the refusal
    // tests rely on.
    std::vector<std::string> commands() {
        std::vector<std::string> out;
        for (const auto& l : device_->log())
            if (l.rfind("command", 0) == 0 && l.rfind("command 00", 0) != 0 &&
                l.rfind("command 90", 0) != 0 && l.rfind("command C", 0) != 0 &&
                l.rfind("command 9", 0) != 0)
                out.push_back(l.substr(0, l.find(" at ")));
        return out;
    }
    int epv(const RangeBlock& range, HexContext* hex, int whole) {
        return PRRFlshEPV(ctx_, prm_.get(), &range, hex, whole);
    }
};

// Blocks 0x0000-0x03FF, 0x0400-0x0FFF, 0x1000-0x1FFF, 0x2000-0x3FFF.
std::string small_block_prm(const std::string& device, const std::string& extra = kBlankBit) {
    // Replaces the four equal 4 KB blocks of the standard text with blocks of 1, 3, 4 and 8 KB. If
    // prm_text no longer contains exactly these lines, find returns npos and replace throws, so a
    // test cannot go on with the wrong layout unnoticed.
    std::string s = prm_text({{0, device}}, extra, "0003", "0001 0001"); // no tables
    const std::string from = "BLK 0 0FFF\r\nBLK 1 1FFF\r\nBLK 2 2FFF\r\nBLK 3 3FFF\r\n";
    s.replace(s.find(from), from.size(), "BLK 0 03FF\r\nBLK 1 0FFF\r\nBLK 2 1FFF\r\nBLK 3 3FFF\r\n");
    return s;
}

// Checks which command goes out for a chip or a block range and how the final record names it.
// kBlockDevice gets a short selector or no data at all, while kFastDevice gets start and end
// addresses of three bytes each: blocks 1 to 2 become 00 10 00 and 00 2F FF, that is 0x1000 to
// 0x2FFF.
TEST_F(ProgramTest, WholeDeviceAgainstBlockRange) {
    struct Case {
        const char* device;
        bool blank;
        RangeBlock range;
        int whole;
        const char* command;
        const char* done;
    };
    // A nonzero whole overrides the block range for erase and blank check: {2, 1, 2} with whole 1
    // is reported as blocks 000 to 003, or as a chip erase. A first field of 3 also leads to the
    // chip erase, even with blocks 1 and 2 given.
    const Case cases[] = {
        {kBlockDevice.c_str(), true, {1, 0, 0, 0, 0}, 0, "command 32 [00]", "chip blank check finish."},
        {kBlockDevice.c_str(), true, {2, 1, 2, 0, 0}, 0, "command 32 [01]", "block 001 to 002 blank check finish."},
        {kBlockDevice.c_str(), true, {2, 1, 2, 0, 0}, 1, "command 32 [00]", "block 000 to 003 blank check finish."},
        {kBlockDevice.c_str(), false, {2, 1, 2, 0, 0}, 0, "command 22 [01]", "block 001 to 002 erase finish."},
        {kBlockDevice.c_str(), false, {3, 1, 2, 0, 0}, 0, "command 20 []", "chip erase finish."},
        {kBlockDevice.c_str(), false, {2, 1, 2, 0, 0}, 1, "command 20 []", "chip erase finish."},
        {kFastDevice.c_str(), true, {2, 1, 2, 0, 0}, 0, "command 32 [00 10 00 00 2F FF]", "block 001 to 002 blank check finish."},
        {kFastDevice.c_str(), false, {1, 0, 0, 0, 0}, 0, "command 20 [00 00 00 00 3F FF]", "chip erase finish."},
        {kFastDevice.c_str(), false, {2, 1, 2, 0, 0}, 0, "command 22 [00 10 00 00 2F FF]", "block 001 to 002 erase finish."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        load(prm_text({{0, c.device}}, kBlankBit));
        start_device();
        const RangeBlock r = c.range;
        std::string t = run(0, [&] {
            return c.blank ? PRRFlshBlnk(ctx_, prm_.get(), &r, c.whole) : PRRFlshErase(ctx_, prm_.get(), &r, c.whole);
        }, c.done);
        // Drops everything through the first line containing "OK", so that only the command's own
        // records are compared, with nothing allowed between or before them. If no "OK" is found,
        // npos + 1 wraps to 0 and the whole text is compared, which fails with the full output
        // shown.
        EXPECT_EQ(t.substr(t.find('\n', t.find("OK")) + 1),
                  std::string(c.blank ? "Flash Blank Checking...|seq 1|err 0|10/100\n"
                                      : "Flash Erasing...|seq 2|err 0|10/100\n") +
                      c.done + "|seq " + (c.blank ? "1" : "2") + "|err 0|100/100\n");
        // Has to stop the test here, because back() on an empty vector is undefined.
        ASSERT_FALSE(commands().empty());
        EXPECT_EQ(commands().back(), c.command);
        finish_case();
    }
}

// Block 0 ends at 0x03FF in this layout, so it holds 1024 bytes, or four frames of 256. The 300
// data bytes fill the first frame and 44 bytes of the second; the remainder is sent as 0xFF up to
// the block's end.
TEST_F(ProgramTest, ThreeHundredBytesFillTheFirstBlockInFourFrames) {
    load(small_block_prm(kFastDevice));
    start_device();
    auto data = pattern(300);
    auto hex = image_at(0, data);
    RangeBlock r{2, 0, 0, 0, 0};
    std::string t = run(0, [&] { return PRRFlshProg(ctx_, prm_.get(), &r, hex.get(), 1); },
                        "Flash Internal Verify OK!");
    // Three intermediate records belong to four frames: 25, 50 and 75 percent appear as 20, 50 and
    // 70, cut to full tens, and the fourth frame is covered by the finish record.
    EXPECT_NE(t.find("Flash Programming Start...|seq 3|err 0|0/100\n"
                     "Flash Programming <20%>...|seq 3|err 0|20/100\n"
                     "Flash Programming <50%>...|seq 3|err 0|50/100\n"
                     "Flash Programming <70%>...|seq 3|err 0|70/100\n"
                     "Flash Programming finish!|seq 3|err 0|100/100\n"
                     "Flash Internal Verify OK!|seq 3|err 0|100/100\n"), std::string::npos) << t;
    EXPECT_EQ(commands().back(), "command 40 [00 00 00 00 03 FF]");
    // Frames with more to follow end in ETB and the last one in ETX, so four frames give a count
    // of three and one.
    EXPECT_EQ(device_log_count("data 256 bytes ETB"), 3);
    EXPECT_EQ(device_log_count("data 256 bytes ETX"), 1);
    expect_idle();
    const auto& a = device_->array();
    EXPECT_TRUE(std::equal(data.begin(), data.end(), a.begin()));
    EXPECT_TRUE(std::all_of(a.begin() + 300, a.end(), [](uint8_t b) { return b == 0xFF; }));
}

TEST_F(ProgramTest, HexBeyondTheDeviceIsCut) {
    load(prm_text({{0, kFastDevice}}, kBlankBit));
    start_device();
    // The data run from 0x3F00 to 0x40FF, while the device ends at 0x3FFF. Only the first 0x100
    // bytes can be programmed.
    auto data = pattern(0x200);
    auto hex = image_at(0x3F00, data);
    RangeBlock r{2, 0, 0, 0, 0};
    std::string t = run(0, [&] { return PRRFlshProg(ctx_, prm_.get(), &r, hex.get(), 1); },
                        "Flash Internal Verify OK!");
    EXPECT_NE(t.find("Since the address of HEX was over the specification range, it cut.|seq 3|err 0|0/100\n"),
              std::string::npos) << t;
    // For programming, whole 1 takes the blocks from the image rather than from the range: r names
    // block 0, yet the command covers block 3, where the data lie.
    EXPECT_EQ(commands().back(), "command 40 [00 30 00 00 3F FF]");
    expect_idle();
    const auto& a = device_->array();
    // Must hold before the reads below, which go up to the last byte of the array.
    ASSERT_EQ(a.size(), 0x4000u);
    EXPECT_TRUE(std::equal(data.begin(), data.begin() + 0x100, a.begin() + 0x3F00));
    // The last byte of block 2, directly below the programmed block, must still be erased.
    EXPECT_EQ(a[0x2FFF], 0xFF);
}

TEST_F(ProgramTest, BadRangesAndMissingImagesAreRefusedFirst) {
    struct Case {
        RangeBlock range;
        int whole;
        uint32_t hex_start;
        bool hex;
        int error;
    };
    // Blocks are numbered 0 to 3, so 4 is the first invalid number. In the fourth case the image
    // lies at 0x3000 to 0x300F, while the range is block 1, 0x1000 to 0x1FFF. Bad ranges and
    // misplaced data give error 3, and a null image gives error 1.
    const Case cases[] = {
        {{2, 4, 4, 0, 0}, 0, 0, true, 3},     // block at BLKNUM
        {{2, 2, 1, 0, 0}, 0, 0, true, 3},     // last below first
        {{2, 0, 0, 0, 0}, 1, 0x8000, true, 3}, // hex start outside every block
        {{2, 1, 1, 0, 0}, 0, 0x3000, true, 3}, // hex data outside the range
        {{2, 0, 0, 0, 0}, 0, 0, false, 1},    // no image
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        load(prm_text({{0, kFastDevice}}, kBlankBit));
        start_device();
        auto hex = image_at(c.hex_start, pattern(16));
        const RangeBlock r = c.range;
        std::string t = run(0, [&] { return PRRFlshProg(ctx_, prm_.get(), &r, c.hex ? hex.get() : nullptr, c.whole); }, "");
        EXPECT_NE(t.find(error_text(c.error)), std::string::npos) << t;
        EXPECT_NE(t.find("|seq 3|err " + std::to_string(c.error) + "|"), std::string::npos) << t;
        // The refusal has to come before the device sees an erase or program command; a correct
        // error text alone would not show that.
        EXPECT_TRUE(commands().empty());
        finish_case();
    }
}

// The erase-program-verify chain checks the range it will program before it erases: a
// device holding an image keeps it when the hex data cannot be programmed.
TEST_F(ProgramTest, ChainRefusesWhatItCannotProgramBeforeErasing) {
    struct Case {
        const char* name;
        uint32_t hex_start; // of 16 bytes
        bool hex;
        const char* text;
    };
    const Case cases[] = {
        {"data beyond the device", 0x8000, true,
         "ERROR: Illegal parameter! (the hex data begin at 8000, past the device's end 3FFF)|seq 10|err 3|100/100\n"},
        {"no image", 0, false, "ERROR: Not Initialized!|seq 10|err 1|100/100\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(prm_text({{0, kFastDevice}}, kBlankBit));
        start_device();
        // Fills the whole array with a seed other than the image's, so that both an erase and a
        // stray write would show in the comparison at the end.
        const auto held = pattern(0x4000, 9);
        std::copy(held.begin(), held.end(), device_->array().begin());
        auto hex = image_at(c.hex_start, pattern(16));
        RangeBlock r{1, 0, 0, 0, 0};
        std::string t = run(0x0A, [&] { return epv(r, c.hex ? hex.get() : nullptr, 1); }, "");
        // Takes the last line only. The text ends in a newline, so the search starts one character
        // before it and finds the end of the previous line; with a single line, npos + 1 wraps to
        // 0. The chain reports these refusals under sequence 10, unlike the plain program command,
        // which uses 3.
        EXPECT_EQ(t.substr(t.rfind('\n', t.size() - 2) + 1), c.text) << t;
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(commands().empty()) << commands().front();
        EXPECT_TRUE(std::equal(held.begin(), held.end(), device_->array().begin()));
        finish_case();
    }
}

// The cut message is about data: an image that ends at the device's end is not cut although
// its size, rounded up to a page, reaches past it.
TEST_F(ProgramTest, DataEndingAtTheDeviceEndAreNoCut) {
    load(prm_text({{0, kFastDevice}}, kBlankBit));
    start_device();
    auto data = pattern(11);
    // 0x3FF5 plus 11 is 0x4000, so the last byte sits exactly at the device's end. A cut check
    // based on start plus the rounded size would see 0x40F0 and post the message wrongly.
    auto hex = image_at(0x3FF5, data);
    RangeBlock r{1, 0, 0, 0, 0};
    std::string t = run(0, [&] { return PRRFlshProg(ctx_, prm_.get(), &r, hex.get(), 1); }, "Flash Internal Verify OK!");
    EXPECT_EQ(t.find("it cut."), std::string::npos) << t;
    EXPECT_TRUE(std::equal(data.begin(), data.end(), device_->array().begin() + 0x3FF5));
}

TEST_F(ProgramTest, BlankCheckTexts) {
    struct Case {
        uint8_t option;
        bool dirty;
        unsigned message;
        const char* last;
        const char* expected;
    };
    // Message 1128 is the blank check, 1129 the erase and 1127 the chain. Bit 0 of the option puts
    // a blank check before the erase: a blank range skips the erase and a dirty one goes on to it.
    // "not blank." carries error 0, so these cases have to wait for a text and not for an error.
    const Case cases[] = {
        {0, true, 1128, "not blank.", "not blank.|seq 1|err 0|100/100\n"},
        {1, false, 1129, "no need erase.", "block 001 to 002 blank check finish.|seq 1|err 0|100/100\nno need erase.|seq 1|err 0|100/100\n"},
        {1, true, 1129, "block 001 to 002 erase finish.", "Flash Erasing...|seq 2|err 0|10/100\nblock 001 to 002 erase finish.|seq 2|err 0|100/100\n"},
        {1, false, 1127, "Flash Programming Start...", "skip erase.|seq 1|err 0|100/100\nFlash Programming Start...|seq 3|err 0|0/100\n"},
        {1, true, 1127, "Flash Programming Start...", "not blank, then erase.|seq 1|err 0|10/100\nFlash Erasing...|seq 2|err 0|10/100\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        load(prm_text({{0, kFastDevice}}, kBlankBit));
        start_device();
        // 0x1800 lies in block 1, inside the checked range of blocks 1 to 2. One programmed byte
        // is enough to make the range count as not blank.
        if (c.dirty) device_->array()[0x1800] = 0x00;
        auto hex = image_at(0x1000, pattern(32));
        RangeBlock r{2, 1, 2, 0, 0};
        std::string t = run(c.option, [&] {
            if (c.message == 1128) return PRRFlshBlnk(ctx_, prm_.get(), &r, 0);
            if (c.message == 1129) return PRRFlshErase(ctx_, prm_.get(), &r, 0);
            return epv(r, hex.get(), 0);
        }, c.last);
        EXPECT_NE(t.find(c.expected), std::string::npos) << t;
        finish_case();
    }
}

TEST_F(ProgramTest, BlankCheckNeedsTheDevicesBit) {
    load(prm_text({{0, kFastDevice}}));
    start_device();
    RangeBlock r{1, 0, 0, 0, 0};
    std::string t = run(0, [&] { return PRRFlshBlnk(ctx_, prm_.get(), &r, 0); }, "");
    EXPECT_NE(t.find("ERROR: This device is not supporting this function!|seq 10|err 15|100/100\n"), std::string::npos) << t;
}

TEST_F(ProgramTest, SecuredDeviceRefusesEraseWithTheProtectText) {
    load(prm_text({{0, kFastDevice}}, kBlankBit));
    start_device();
    // Security comes first, because the erase below must meet a device that is already secured.
    // The second run connects again, and the flag has to survive that.
    std::string t = run(0, [&] { return PRRFlshSecurity(ctx_, prm_.get(), 0, 0); }, "Security Flag Setting finish!");
    EXPECT_NE(t.find("Security Flag Set Start...|seq 6|err 0|0/100\n"
                     "Send Security Flag...|seq 6|err 0|30/100\n"
                     "Internal Verifying...|seq 6|err 0|60/100\n"
                     "Security Flag Setting finish!|seq 6|err 0|100/100\n"), std::string::npos) << t;
    EXPECT_TRUE(device_->secured());
    RangeBlock r{2, 1, 2, 0, 0};
    t = run(0, [&] { return PRRFlshErase(ctx_, prm_.get(), &r, 0); }, "");
    EXPECT_NE(t.find("Flash Erasing...|seq 2|err 0|10/100\n"
                     "Protect error (0x10) due to Security Setting.|seq 2|err 25|100/100\n"), std::string::npos) << t;
    expect_idle(); // no error text after the protect record
}

TEST_F(ProgramTest, ProgrammingStatuses) {
    struct Case {
        const char* name;
        void (*fault)(flashsim::Faults&);
        int error;
    };
    // Each fault leads to its own error: a bad write status to 18, a failed internal verify to 19
    // and one retry status on command 0x40 to 12. The retry status ends the sequence with an error
    // instead of sending the command again.
    const Case cases[] = {
        {"write ST2", [](flashsim::Faults& f) { f.write_st2 = 0x1A; }, 18},
        {"internal verify", [](flashsim::Faults& f) { f.internal_verify_fails = true; }, 19},
        {"retry status to 0x40", [](flashsim::Faults& f) { f.nak[0x40] = 1; }, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(prm_text({{0, kFastDevice}}, kBlankBit));
        c.fault(config_.faults);
        start_device();
        auto hex = image_at(0x1000, pattern(600));
        RangeBlock r{2, 1, 1, 0, 0};
        std::string t = run(0, [&] { return PRRFlshProg(ctx_, prm_.get(), &r, hex.get(), 0); }, "");
        EXPECT_NE(t.find(std::string(error_text(c.error)) + "|seq 3|err " + std::to_string(c.error) + "|100/100\n"),
                  std::string::npos) << t;
        finish_case();
    }
}

// Option 0x0E asks for verify, checksum and security, but those bits act only in the
// erase-program-verify chain. The idle checks after the single commands show that no follow-up was
// started.
TEST_F(ProgramTest, VerifyAndChecksumCommandsRunNoFollowUp) {
    load(prm_text({{0, kFastDevice}}, kBlankBit));
    start_device();
    // Exactly the size of block 1, so the verify and the checksum over that block both work on
    // this data with no filler.
    auto data = pattern(0x1000);
    std::copy(data.begin(), data.end(), device_->array().begin() + 0x1000);
    auto hex = image_at(0x1000, data);
    RangeBlock r{2, 1, 1, 0, 0};
    std::string t = run(0x0E, [&] { return PRRFlshVerify(ctx_, prm_.get(), &r, hex.get(), 0); }, "Flash Verifying finish!");
    EXPECT_NE(t.find("Flash Verifying <10%>...|seq 4|err 0|10/100\n"), std::string::npos) << t;
    EXPECT_NE(t.find("Flash Verifying <90%>...|seq 4|err 0|90/100\n"), std::string::npos) << t;
    expect_idle();
    char sum[40];
    // Built in full, closing bracket included, because run compares the whole text to decide when
    // to stop.
    std::snprintf(sum, sizeof sum, "CHECK SUM: [%04X]", flashsim::array_sum(data));
    t = run(0x0E, [&] { return PRRFlshChecksum(ctx_, prm_.get(), &r, nullptr); }, sum);
    EXPECT_NE(t.find(std::string("CheckSum Read Start...|seq 5|err 0|0/100\n") + sum + "|seq 5|err 0|100/100\n"),
              std::string::npos) << t;
    expect_idle();
    // A flipped byte fails the verify.
    device_->array()[0x1234] ^= 0x40;
    t = run(0, [&] { return PRRFlshVerify(ctx_, prm_.get(), &r, hex.get(), 0); }, "");
    EXPECT_NE(t.find("ERROR: Flash verify error!|seq 4|err 20|100/100\n"), std::string::npos) << t;
}

// Runs the chain with each combination of the three follow-up bits. Whichever are set, they run in
// the order verify, checksum, security, which is not the order of the bits: 0x0C gives checksum
// before security.
TEST_F(ProgramTest, ChainFollowUpsByOptionBits) {
    struct Case {
        uint8_t option;
        const char* starts;
    };
    // Bits: 1 verify, 2 security, 3 checksum.
    const Case cases[] = {
        {0x00, "E P"},         {0x02, "E P V"},     {0x04, "E P S"},     {0x06, "E P V S"},
        {0x08, "E P C"},       {0x0A, "E P V C"},   {0x0C, "E P C S"},   {0x0E, "E P V C S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.option));
        load(prm_text({{0, kFastDevice}}, kBlankBit));
        start_device();
        auto hex = image_at(0x1000, pattern(0x200));
        RangeBlock r{2, 1, 1, 0, 0};
        // Tests the bits in reverse running order to find the final record of the last follow-up.
        // With 0x0A, security is off and checksum is on, so collecting stops at "CHECK SUM".
        const char* last = c.option & 0x04 ? "Security Flag Setting finish!"
                           : c.option & 0x08 ? "CHECK SUM"
                           : c.option & 0x02 ? "Flash Verifying finish!"
                                             : "Flash Internal Verify OK!";
        connect();
        ASSERT_EQ(PRRFlshCmdOpt(ctx_, c.option), 0);
        ASSERT_EQ(epv(r, hex.get(), 0), 0);
        // Compares by prefix, since the checksum record goes on with a sum that is not known here.
        // That is why this test connects and posts by itself instead of calling run.
        auto records = until([&](const FlshProgress& p) {
            return p.error != 0 || std::strncmp(p.text, last, std::strlen(last)) == 0;
        });
        // Reduces the records to one letter per sequence started, in order of arrival. Other texts
        // give a null pointer and are passed over, so a sequence that is missing, doubled or out
        // of place changes the string.
        std::string starts;
        for (const auto& p : records) {
            const std::string s = p.text;
            const char* k = s == "Flash Erasing..." ? "E" : s == "Flash Programming Start..." ? "P"
                          : s == "Flash Verifying Start..." ? "V" : s == "CheckSum Read Start..." ? "C"
                          : s == "Security Flag Set Start..." ? "S" : nullptr;
            if (k) starts += (starts.empty() ? "" : " ") + std::string(k);
        }
        EXPECT_EQ(starts, c.starts) << texts(records);
        expect_idle();
        finish_case();
    }
}

} // namespace
} // namespace q3v::flash::testing

namespace q3v::flash::testing {
namespace {

TEST_F(ProgramTest, AbortDuringProgrammingThenACommandWithoutConnect) {
    load(prm_text({{0, kFastDevice}}, kBlankBit));
    start_device();
    connect();
    auto hex = image_at(0x1000, pattern(0x800));
    RangeBlock r{2, 1, 1, 0, 0};
    // The gate is closed before the program command is posted and released only after the abort is
    // posted, so the abort does not depend on how fast the programming would run.
    gate_.close();
    ASSERT_EQ(PRRFlshProg(ctx_, prm_.get(), &r, hex.get(), 0), 0);
    ASSERT_EQ(PRRFlshAbort(ctx_, prm_.get()), 0);
    gate_.release();
    std::string t = texts(until([](const FlshProgress& p) { return std::strcmp(p.text, "Sequence Aborted.") == 0; }));
    EXPECT_EQ(t.substr(t.rfind('\n', t.size() - 2) + 1), "Sequence Aborted.|seq 10|err 0|100/100\n") << t;
    // Called directly because run would connect first. The abort has ended the connection, so the
    // post still returns 0 but the worker answers with error 14.
    ASSERT_EQ(PRRFlshBlnk(ctx_, prm_.get(), &r, 0), 0);
    EXPECT_EQ(texts(until_end()), "ERROR: Not connect to device, please retry reset!|seq 10|err 14|100/100\n");
}

// The verify command's status is read in the long form for names beginning "ZB4AX".
TEST_F(ProgramTest, LongStatusFamilyVerifies) {
    const std::string zb4ax = "10 7F 04 FE 7F 7F 00 5A 42 34 41 58 31 20 20 20 20";
    load(prm_text({{0, zb4ax}}, kBlankBit));
    start_device();
    auto data = pattern(0x400);
    std::copy(data.begin(), data.end(), device_->array().begin() + 0x1000);
    auto hex = image_at(0x1000, data);
    RangeBlock r{2, 1, 1, 0, 0};
    std::string t = run(0, [&] { return PRRFlshVerify(ctx_, prm_.get(), &r, hex.get(), 0); }, "Flash Verifying finish!");
    EXPECT_NE(t.find("Flash Verifying finish!|seq 4|err 0|100/100\n"), std::string::npos) << t;
    // A verify that finishes does not show which status form was read; the two status bytes in the
    // device log do.
    EXPECT_NE(device_log_count("  status 06 06"), 0);
}

TEST_F(ProgramTest, StatusesOutsideTheTableAndSilences) {
    struct Case {
        const char* name;
        void (*fault)(flashsim::Faults&);
        unsigned message;
        int error;
    };
    // The index of a fault is the command code it applies to. A retry status gives error 12, a
    // status with no entry in the table gives 13, and a device that stays silent gives 23.
    const Case cases[] = {
        {"erase answers 0x04", [](flashsim::Faults& f) { f.answer[0x22] = 0x04; }, 1129, 13},
        {"checksum answers a retry", [](flashsim::Faults& f) { f.nak[0xB0] = 1; }, 1133, 12},
        {"checksum answers 0x04", [](flashsim::Faults& f) { f.answer[0xB0] = 0x04; }, 1133, 13},
        {"security answers 0x04", [](flashsim::Faults& f) { f.answer[0xA0] = 0x04; }, 1132, 13},
        {"erase never answers", [](flashsim::Faults& f) { f.silent[0x22] = true; }, 1129, 23},
        {"verify never answers", [](flashsim::Faults& f) { f.silent[0x13] = true; }, 1131, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load(prm_text({{0, kFastDevice}}, kBlankBit));
        c.fault(config_.faults);
        start_device();
        auto hex = image_at(0x1000, pattern(0x100));
        RangeBlock r{2, 1, 1, 0, 0};
        std::string t = run(0, [&] {
            switch (c.message) {
            case 1129: return PRRFlshErase(ctx_, prm_.get(), &r, 0);
            case 1131: return PRRFlshVerify(ctx_, prm_.get(), &r, hex.get(), 0);
            case 1132: return PRRFlshSecurity(ctx_, prm_.get(), 0, 0);
            default: return PRRFlshChecksum(ctx_, prm_.get(), &r, nullptr);
            }
        }, "");
        // The sequence number differs between these commands, so it is left out: the error text is
        // matched up to "|seq " and the code is matched separately.
        const std::string want = std::string(error_text(c.error)) + "|seq ";
        EXPECT_NE(t.find(want), std::string::npos) << t;
        EXPECT_NE(t.find("|err " + std::to_string(c.error) + "|100/100\n"), std::string::npos) << t;
        finish_case();
    }
}

} // namespace
} // namespace q3v::flash::testing
