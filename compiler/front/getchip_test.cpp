// Chip information from device files built by q3vdevbuild: identification numbers, the block's
// chip fields, old formats, unusable files and interrupt sources.
#include "compiler/front/getchip.h"

#include "compiler/front/front.h"
#include "compiler/front/front_test_env.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using testing::FrontTest;

// Text from which build_device makes a device file. Every file gets two registers, P0 and P1, and
// the source INTP0 at offset 6, and the tests count on these. The header may hold several lines,
// and extra records follow INTP0.
std::string description(const std::string& chip, const std::string& header,
                        const std::string& records = "") {
    return "chip " + chip + "\n" + header + "\nmem rom 0 0x2FFF\n" +
           "sfr P0 0xFF00 byte bit=rw byte=rw bits=rw\nsfr P1 0xFF01 byte byte=r\n" +
           "value INTP0 0x06 0 0 0\n" + records;
}

class ChipTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
    }
    // Returns the raw text and not just message numbers, so a test can compare the whole line,
    // including the file name shown in it.
    std::string run(const std::function<void()>& f) {
        ::testing::internal::CaptureStdout();
        f();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(ChipTest, IdentificationNumberAndBlockFields) {
    // The version is written as in the description, and text is its expected form in the block:
    // hexadecimal digits in lower case, E and the letter when there is one, else V and a closing
    // blank.
    const struct {
        std::uint32_t code;
        int id;
        const char* version;
        const char* letter;
        const char* text;
    } cases[] = {
        {0x8C20, 5, "1.00", nullptr, "V1.00 "},    {0x8C21, 6, "1.10", "A", "E1.10A"},
        {0x8C22, 7, "2.0F", nullptr, "V2.0f "},    {0x8C23, 0x8C23, "1.00", nullptr, "V1.00 "},
        {0x2A12, 0x2A12, "10.01", "B", "E10.01B"},
    };
    for (const auto& c : cases) {
        // Both resets are needed: without the first the file of the previous case stays loaded,
        // and a nonzero chip_known would be returned in place of the number under test.
        chip_reset();
        commdata.chip_known = 0;
        char code[16];
        std::snprintf(code, sizeof code, "0x%X", c.code);
        std::string header = std::string("name Q3V0A12-DEV\ncode ") + code + "\nisa 2\nversion " +
                             c.version + (c.letter ? std::string("\nletter ") + c.letter : "");
        build_device(description("q3v0a12", header), "q3v0a12");
        EXPECT_EQ(chipIdno("q3v0a12"), c.id) << code;
        EXPECT_EQ(core::field_text(commdata.chip_name), "Q3V0A12");
        EXPECT_EQ(core::field_text(commdata.chip_macro), "__Q3V0A12_");
        EXPECT_EQ(chip_macro_name(), "__Q3V0A12_");
        EXPECT_EQ(core::field_text(commdata.device_file), "dq3v0a12.q3v");
        EXPECT_EQ(core::field_text(commdata.device_version), c.text) << code;
        EXPECT_EQ(core::field_text(commdata.target_chip), "Q3V0A12-DEV");
        // The unary plus turns the field into a plain value, so the macro does not bind a
        // reference to the member itself.
        EXPECT_EQ(+commdata.chip_code, c.code);
        EXPECT_EQ(+commdata.muldiv_mode, 2);
        EXPECT_EQ(+commdata.device_format, 0x200);
    }
    // A number already in the block is returned as it is.
    commdata.chip_known = 77;
    // The file with code 0x2A12 is still loaded at this point, and the known number wins over it.
    EXPECT_EQ(chipIdno("q3v0a12"), 77);
}

TEST_F(ChipTest, OldFormatLoadsAfterAWarning) {
    // Format 0x1FF is the highest value below the limit of 0x200.
    build_device(description("q3v0a12", "code 0x8C21\nformat 0x1FF"), "q3v0a12");
    int id = 0;
    // The name is given in upper case and still finds the file, because chipIdno lowers it when it
    // makes the file name.
    std::string out = run([&] { id = chipIdno("Q3V0A12"); });
    EXPECT_EQ(out, "CCQ3V0 warning W0923: Illegal device file format\n");
    EXPECT_EQ(id, 6);
    EXPECT_EQ(+commdata.device_format, 0x1FF);
    EXPECT_EQ(+commdata.warning_count, 1u);
    // The interrupt sources are there too, so the warning did not cut the load short.
    EXPECT_EQ(intrAdr("INTP0"), 6);
}

TEST_F(ChipTest, NonZeroByte36TakesNothing) {
    std::string path = build_device(description("q3v0a12", "code 0x8C21"), "q3v0a12");
    auto bytes = read_bytes(path);
    // The rest of the file stays valid, so the empty result can come only from this byte.
    bytes[36] = 1;
    write_bytes(path, bytes);
    std::string out = run([&] { EXPECT_EQ(chipIdno("q3v0a12"), 0); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(+commdata.chip_code, 0);
    EXPECT_EQ(commdata.chip_name[0], '\0');
    // The format is the one header field taken, as load stores it before it looks at byte 36.
    EXPECT_EQ(+commdata.device_format, 0x200);
    // Nothing counts as loaded, so this query and om_open each try the file again and end the same
    // way.
    EXPECT_EQ(intrAdr("INTP0"), -1);
    EXPECT_EQ(om_open(), nullptr);
}

TEST_F(ChipTest, UnusableFilesAreFatal902) {
    const struct {
        // Each case names a kind of damage and the function that does it; a null function means
        // that the file is absent.
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    } cases[] = {
        {"missing", nullptr},
        {"short header", [](auto& b) { b.resize(40); }},
        {"lead byte", [](auto& b) { b[0] = 0x1B; }},
        {"directory past the end", [](auto& b) { b.resize(80 + 12); }},
        {"records past the end", [](auto& b) { b.resize(b.size() - 10); }},
    };
    for (const auto& c : cases) {
        chip_reset();
        // Cleared in each round, so that the check at the end proves that this round's abort set
        // it.
        commdata.abort_flag = 0;
        std::string path = dir_ + "/dev/dq3v0a12.q3v";
        std::filesystem::remove(path);
        // A file that is not found is reported by its bare name. Once the file exists the message
        // shows its full path, so shown is replaced below.
        std::string shown = "dq3v0a12.q3v";
        if (c.damage) {
            build_device(description("q3v0a12", "code 0x8C21", "value INTP1 0x08 0 0 0\n"),
                         "q3v0a12");
            auto bytes = read_bytes(path);
            c.damage(bytes);
            write_bytes(path, bytes);
            shown = path;
        }
        // The exception is caught inside the lambda, so run still reaches the end of the capture
        // and returns the message.
        std::string out = run([&] { EXPECT_THROW(chipIdno("q3v0a12"), core::PassAbort); });
        EXPECT_EQ(out, "CCQ3V0 error F0902: Cannot open or read '" + shown + "'\n") << c.what;
        EXPECT_EQ(+commdata.abort_flag, 1) << c.what;
    }
}

TEST_F(ChipTest, InterruptSources) {
    build_device(description("q3v0a12", "code 0x8C21",
                             "value INTDUP 0x10 0 0 0\nvalue INTDUP 0x12 0 0 0\n"
                             "value INTFLAG 0x20 0 0 0\nvalue INTFLAG 0x22 1 0 0\n"
                             "value INTFLAG 0x24 0 0 0\nvalue INTVERYLONGNAME 0x30 0 0 0\n"),
                 "q3v0a12");
    EXPECT_EQ(intrAdr("INTP0"), -1); // no device file is named before the chip number
    // This call names the file in the block and loads it. The lookups below depend on it, hence
    // the ASSERT.
    ASSERT_EQ(chipIdno("q3v0a12"), 6);
    const struct {
        const char* name;
        int offset;
    } cases[] = {
        {"INTP0", 6},
        {"INTDUP", 0x10},  // a later record without flag does not replace the first
        {"INTFLAG", 0x22}, // one with a flag does, and stays
        {"INTVERYLON", 0x30},
        {"INTVERYLONGNAME", -1}, // names are kept with 10 characters
        {"INTP", -1},
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intrAdr(c.name), c.offset) << c.name;
    // The register table: the records follow the file position om_open leaves.
    std::FILE* f = om_open();
    ASSERT_NE(f, nullptr);
    // The two registers are the P0 and P1 lines that description writes.
    EXPECT_EQ(register_count(), 2u);
    char rec[40] = {};
    ASSERT_EQ(std::fread(rec, 1, sizeof rec, f), sizeof rec);
    EXPECT_STREQ(rec, "P0");
    std::fclose(f);
}

// Through the pass entry: an unknown chip ends the pass before any temporary file exists,
// with the message file closed.
class ChipPassTest : public FrontTest {};

// The file can be read, so no 902 appears. Byte 36 leaves the chip unknown, and the pass reports
// that as a bad chip option, with the name as it was given.
TEST_F(ChipPassTest, UnknownChipStopsThePass) {
    std::string path = build_device(description("q3v0a12", "code 0x8C21"), "q3v0a12");
    auto bytes = read_bytes(path);
    bytes[36] = 1;
    write_bytes(path, bytes);
    // The chip name in the block is the input of the pass, which calls for no open_files
    // beforehand as ChipTest does.
    ASSERT_TRUE(core::set_field(block_.chip_name, "q3v0a12"));
    ::testing::internal::CaptureStdout();
    int rc = sa(&block_);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(out, "CCQ3V0 error F0018: Option is not recognized '-Cq3v0a12'\n");
    EXPECT_EQ(+block_.error_count, 1u);
    EXPECT_EQ(+block_.abort_flag, 1);
    EXPECT_EQ(+block_.tmp_flags, 0);
    EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/tmp"));
}

} // namespace
} // namespace q3v::front

namespace q3v::front {
namespace {

// Damaged device files end in a loaded chip, an unknown chip or message 902, never in a crash.
TEST_F(ChipTest, DamagedFilesNeverCrash) {
    std::string path = build_device(
        description("q3v0a12", "code 0x8C21",
                    "value INTP1 0x08 0 0 0\nsfr P2 0xFF02 byte byte=rw\nmem ram 0xFD00 0xFEFF\n"),
        "q3v0a12");
    const std::vector<std::uint8_t> good = read_bytes(path);
    // The fixed seed gives the same 300 damaged files on every run, so a failing round can be
    // repeated.
    std::uint32_t seed = 12345;
    // Steps the seed in unsigned 32-bit arithmetic, where overflow wraps, and returns bits 8 to 23
    // of the new value.
    auto next = [&seed] { return seed = seed * 1103515245 + 12345, (seed >> 8) & 0xFFFF; };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> bytes = good;
        // Overwrites one to four bytes: a remainder of 2 runs n through 2, 1 and 0, which is three
        // writes. The same position may be hit twice.
        for (int n = static_cast<int>(next() % 4); n >= 0; --n)
            bytes[next() % bytes.size()] = static_cast<std::uint8_t>(next());
        // About one file in four is also cut, to any length from 0 to one byte less than the
        // whole.
        if (next() % 4 == 0) bytes.resize(next() % bytes.size());
        write_bytes(path, bytes);
        // Without this a chip loaded in an earlier round would answer, and the new file would not
        // be read.
        chip_reset();
        commdata.chip_known = 0;
        ::testing::internal::CaptureStdout();
        // An aborted pass is an accepted ending. Any other exception is not caught here and fails
        // the test.
        try {
            int id = chipIdno("q3v0a12");
            if (id != 0) (void)intrAdr("INTP1");
            // Tried even when the number is 0, so the path with nothing loaded is run as well.
            if (std::FILE* f = om_open()) std::fclose(f);
        } catch (const core::PassAbort&) {
        }
        std::string out = ::testing::internal::GetCapturedStdout();
        // Silence fits both a normal load and a nonzero byte 36; output with neither of the two
        // numbers fails.
        EXPECT_TRUE(out.empty() || out.find("F0902") != std::string::npos ||
                    out.find("W0923") != std::string::npos)
            << out;
    }
}

} // namespace
} // namespace q3v::front
