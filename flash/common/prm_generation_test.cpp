// Where the two library generations read the same parameter file differently.
#include "flash/common/pmt.h"
#include "flash/common/prm_parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace q3v::flash {
namespace {

struct Freer {
    void operator()(PrmRecord* r) const { free_prm_record(r); }
};
using Rec = std::unique_ptr<PrmRecord, Freer>;

constexpr auto kThird = PrmGeneration::third;
constexpr auto kSecond = PrmGeneration::second;

Rec parse(const std::string& text, PrmGeneration g) {
    return Rec(parse_prm(text, g));
}

// Four 4 KiB blocks, so that the second generation accepts the file.
const std::string kBlocks = "BLKNUM 4\nBLK 0 0FFF\nBLK 1 1FFF\nBLK 2 2FFF\nBLK 3 3FFF\n";

TEST(PrmGeneration, DeviceExtensionCodeOnlyAfterANewFormatName) {
    struct Case {
        const char* what;
        PrmGeneration generation;
        std::string text;
        uint8_t device_extension;
    };
    // Groups 7F 7F 01 give 0x3FFF + 0x4000; the name is "AB".
    const std::string with_code = "PMT 01 10 00 10 7F 01 FE 7F 7F 01 41 42\n";
    const std::string without_code = "PMT 01 10 00 10 7F 01 7F 7F 01 41 42\n";
    const Case cases[] = {
        {"third, old format", kThird, "FNAME F 0412 X\n" + with_code, 0xFE},
        {"third, no name at all", kThird, with_code, 0xFE},
        {"second, old format", kSecond, "FNAME F 0412 X\n" + without_code, 0x00},
        {"second, no name at all", kSecond, without_code, 0x00},
        {"second, new format", kSecond, "FNAME F 0413 X\n" + with_code, 0xFE},
        {"second, new format named only later", kSecond, without_code + "FNAME F 0413 X\n", 0x00},
        {"second, three-digit version", kSecond, "FNAME F 413 X\n" + without_code, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rec r = parse(kBlocks + c.text, c.generation);
        ASSERT_TRUE(r);
        auto id = pmt_identity(r->prc[0]);
        EXPECT_EQ(id.vendor, 0x10);
        EXPECT_EQ(id.extension, 0x7F);
        EXPECT_EQ(id.function, 0x01);
        EXPECT_EQ(id.device_extension, c.device_extension);
        EXPECT_EQ(id.end_address, 0x7FFFu);
        EXPECT_EQ(id.name, "AB");
    }
}

TEST(PrmGeneration, TheSecondNeedsABlockTable) {
    struct Case {
        const char* text;
        bool third, second;
    };
    const Case cases[] = {
        {"BLKNUM 0\n", true, false},
        {"BLKNUM\n", true, false},                        // no value
        {"BLKNUM ;4\n", true, false},                      // the value is a comment
        {"FNAME F 0413 X\n", true, false},                 // no BLKNUM line at all
        {"BLKNUM 2\nBLK 0 0FFF\nBLKNUM 0\n", true, false}, // a later 0 removes the table
        {"BLKNUM 2\nBLK 0 0FFF\nBLK 1 1FFF\n", true, true},
        {"BLKNUM 2\nARANUM 0\n", true, true},              // areas may be absent
        {"BLKNUM 2\n", true, true},                        // entries may be left open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bool(parse(c.text, kThird)), c.third);
        EXPECT_EQ(bool(parse(c.text, kSecond)), c.second);
    }
}

TEST(PrmGeneration, RepeatedCountsReplaceTheTablesInTheSecondToo) {
    // Under the address sanitizer the first tables would show as leaks.
    Rec r = parse("BLKNUM 3\nBLK 0 0FFF\nBLK 1 1FFF\nBLK 2 2FFF\n"
                  "ARANUM 2\nARA 0 1FFF\nARA 1 2FFF\n"
                  "BLKNUM 2\nBLK 0 07FF\nBLK 1 0FFF\nARANUM 1\nARA 0 0FFF\n",
                  kSecond);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->block_count, 2u);
    EXPECT_EQ(r->blocks[1].start, 0x0800u);
    EXPECT_EQ(r->blocks[1].end, 0x0FFFu);
    ASSERT_EQ(r->area_count, 1u);
    EXPECT_EQ(r->areas[0].end, 0x0FFFu);
    EXPECT_FALSE(parse("BLKNUM 3\nBLK 2 2FFF\nBLKNUM 2\nBLK 2 2FFF\n", kSecond))
        << "an entry of the earlier, larger table is out of range of the new one";
}

TEST(PrmGeneration, RecordFlagsFromCodesAndOptions) {
    constexpr uint32_t range = PRR_FLAG_ADDRESS_RANGE, f40 = PRR_FLAG_FUNCTION_40;
    constexpr uint32_t hide = PRR_FLAG_HIDE_NAME | PRR_FLAG_NO_LAYOUT;
    struct Case {
        const char* codes;  // extension, function, device extension, end-address groups
        const char* ranset5;
        const char* optset1;
        uint32_t third, second;
    };
    const Case cases[] = {
        {"7F 02 00 7F 7F 00", "00", "00", range, range},
        {"7F 04 FE 7F 7F 00", "00", "00", range, 0},
        {"7F 01 FE 7F 7F 00", "00", "00", range, 0},
        {"7F 01 00 7F 7F 04", "00", "00", 0, range},  // end address 0x13FFF
        {"7F 01 FE 00 00 7F", "00", "00", range, range},
        {"00 01 00 7F 7F 04", "00", "00", 0, 0},       // extension not 0x7F
        {"EF 40 00 7F 7F 00", "00", "00", f40, 0},
        {"4F 40 00 7F 7F 00", "00", "20", f40, 0},
        {"00 00 00 7F 7F 00", "20", "00", hide, 0},
        {"00 00 00 7F 7F 00", "00", "20", 0, 0},
        {"00 00 00 7F 7F 00", "20", "20", hide, f40},
        {"00 00 00 7F 7F 00", "E4", "21", hide, f40},
        {"7F 02 00 7F 7F 00", "20", "20", range | hide, range | f40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codes) + " / " + c.ranset5 + " / " + c.optset1);
        const std::string text = kBlocks + "FNAME F 0413 X\nPMT 01 10 00 10 " + c.codes +
                                 "\nRANSET 0 0 0 0 " + c.ranset5 + "\nOPTSET " + c.optset1 + " 00\n";
        for (auto [g, want] : {std::pair{kThird, c.third}, std::pair{kSecond, c.second}}) {
            Rec r = parse(text, g);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->flags, want | PRR_FLAG_NEW_FORMAT) << (g == kThird ? "third" : "second");
        }
    }
}

} // namespace
} // namespace q3v::flash
