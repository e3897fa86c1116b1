#include "flash/common/prm_parser.h"

#include "flash/common/pmt.h"
#include "flash/common/prm_fixture_for_tests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace q3v::flash {
namespace {

struct Freer {
    void operator()(PrmRecord* r) const { free_prm_record(r); }
};
using Rec = std::unique_ptr<PrmRecord, Freer>;

Rec parse(const std::string& text) {
    return Rec(parse_prm(text));
}

TEST(PrmParser, KeysOfEveryValueKind) {
    Rec r = parse("[BrennixParameterFile]\r\n"
                  "FFVER=V1.05\r\n"
                  "FNAME Q3V0E60.PRM 0413 E1.00\r\n"
                  "FLMD 3 2 0550\r\n"
                  "DBGSET = 5A\r\n"
                  "TYPSET 01 0550 016000500 02 03 07 001002003 123456 ABCDEF 1Fxxxx 12 34\r\n"
                  "OPTSET 21 22 text3 text4\r\n"
                  "VOLSET 0330 0500 0001 0002 0003 0004 0005 0006 0007 0450\r\n"
                  "RANSET 001000000 002000000 003000000 004000000 24 0100 0200 0300 0400\r\n"
                  "SUM 89ABCDEF\r\n"
                  "FVCHK whatever 1 2\r\n"
                  "RESPRC x\r\n"
                  "UNKNOWN 12\r\n");
    ASSERT_TRUE(r);
    EXPECT_STREQ(r->ffver, "V1.05");
    EXPECT_STREQ(r->fname, "Q3V0E60.PRM");
    EXPECT_EQ(r->fname_version, 0x0413);
    EXPECT_STREQ(r->fname_third, "E1.00");
    EXPECT_EQ(r->flags & PRR_FLAG_NEW_FORMAT, PRR_FLAG_NEW_FORMAT);
    EXPECT_EQ(r->flmd[2].defined, 1);
    EXPECT_EQ(r->flmd[2].value, 3);
    EXPECT_EQ(r->flmd[2].index, 2);
    EXPECT_FLOAT_EQ(r->flmd[2].voltage, 5.5f);
    EXPECT_EQ(r->dbgset, 0x5A);
    EXPECT_EQ(r->typset1, 1);
    EXPECT_FLOAT_EQ(r->typset2, 5.5f);
    EXPECT_DOUBLE_EQ(r->typset3, 16.0005);
    EXPECT_EQ(r->typset4, 2);
    EXPECT_EQ(r->typset5, 3);
    EXPECT_DOUBLE_EQ(r->typset6, 7);
    EXPECT_DOUBLE_EQ(r->typset7, 1.002003);
    EXPECT_EQ(r->typset8, 0x123456u);
    EXPECT_EQ(r->typset9, 0xABCDEFu);
    EXPECT_EQ(r->typset10, 0x1F);
    EXPECT_EQ(r->typset11, 12);
    EXPECT_EQ(r->typset12, 34);
    EXPECT_EQ(r->optset1, 0x21);
    EXPECT_STREQ(r->optset3, "text3");
    EXPECT_STREQ(r->optset4, "text4");
    EXPECT_DOUBLE_EQ(r->volset1, 3.3);
    EXPECT_EQ(r->volset3_9[0], 1);
    EXPECT_EQ(r->volset3_9[6], 7);
    EXPECT_DOUBLE_EQ(r->volset10, 4.5);
    EXPECT_DOUBLE_EQ(r->ranset1, 1);
    EXPECT_DOUBLE_EQ(r->ranset3, 3); // values 3 and 4 lie crossed
    EXPECT_DOUBLE_EQ(r->ranset4, 4);
    EXPECT_EQ(r->ranset5, 0x24);
    EXPECT_DOUBLE_EQ(r->ranset6_9[3], 4);
    EXPECT_EQ(r->sum, 0x89ABCDEFu);
    EXPECT_EQ(r->prc_count, 1u);
}

TEST(PrmParser, WrongLengthTokensLeaveTheirFieldAndLaterValuesFollow) {
    // A three-digit FNAME version: version 0, flag clear, third text still read.
    Rec r = parse("FNAME name 413 third\nDBGSET 123\nTYPSET 1 0550\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->fname_version, 0);
    EXPECT_EQ(r->flags & PRR_FLAG_NEW_FORMAT, 0u);
    EXPECT_STREQ(r->fname_third, "third");
    EXPECT_EQ(r->dbgset, 0);
    EXPECT_EQ(r->typset1, 0);
    EXPECT_FLOAT_EQ(r->typset2, 5.5f);
}

TEST(PrmParser, CommentsAndLineEnds) {
    // LF, CR LF and a last line without an end are all read; ";" ends the values.
    Rec r = parse("; comment\n   \t\r\nDBGSET 12 ;trailing\r\nSUM 00000001;x\nFFVER abc");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->dbgset, 0x12);
    EXPECT_EQ(r->sum, 1u);
    EXPECT_STREQ(r->ffver, "abc");
}

TEST(PrmParser, LongTextsAreCut) {
    std::string longname(300, 'n');
    Rec r = parse("FFVER " + std::string(40, 'v') + "\nOPTSET 01 02 " + longname + "\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(std::strlen(r->ffver), 5u);
    EXPECT_LE(std::strlen(r->optset3), 19u);
}

TEST(PrmParser, HeadersAndEntryCount) {
    struct Case {
        const char* text;
        uint32_t count;
        int filled_entry; // entry whose identity slot holds vendor 0x10, -1 none
    };
    const Case cases[] = {
        {"DBGSET 01\n", 1, -1},
        {"[PRC 2]\nPMT 01 10 00 10 7F 04 FE\n", 3, 2},
        {"[PRC 2]\nPMT 01 10 00 10 7F 04 FE\n[STable 5]\n", 6, 2},
        {"[PRC2]\nPMT 01 10 00 10 7F 04 FE\n", 1, 0},
        {"[Commands 1]\nPMT 01 10 00 10 00 00 00\n[CustomerSetting]\n", 2, 1},
        {"[Unknown 4]\nPMT 01 10 00 10 00 00 00\n", 1, 0},
        {"[DTable\t3]\n[EOF]\n", 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Rec r = parse(c.text);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->prc_count, c.count);
        for (int e = 0; e < 8; ++e)
            EXPECT_EQ(pmt_identity(r->prc[e]).vendor == 0x10, e == c.filled_entry) << e;
    }
}

TEST(PrmParser, IllegalFiles) {
    const char* cases[] = {
        "[PRC 8]\n",                           // entry index above 7
        "FLMD 1\n",                            // no index
        "FLMD 1 FF 0500\n",                    // index 0xFF
        "FLMD 1 10 0500\n",                    // index 16
        "BLK 0 0FFF\n",                        // no block table
        "BLKNUM 2\nBLK 3 0FFF\n",              // index not below the count
        "BLKNUM 2\nBLK\n",                     // index missing
        "ARANUM 2\nARA 3 0FFF\n",
        "PMT 01\n",                            // no type
        "PMT FF 10 00\n",
        "PMT 01 FF 00\n",
        "PMT 01 1F 00\n",                      // type outside the table
        "PMT 01 100 00\n",                     // a type of three digits is missing
        "BLKNUM 99999999\n",
        "[STable 0]\n00112233445566778899AABBCCDDEEFF\n",  // only fits when short
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        if (std::string(c).find("STable") != std::string::npos) {
            std::string big = "[STable 0]\n";
            for (int i = 0; i < 8; ++i) big += "xx" + std::string(32, 'A') + "\n";
            EXPECT_TRUE(parse(big.substr(0, big.size() - 35))); // 7 x 16 = 112 bytes fit
            EXPECT_FALSE(parse(big));                            // 128 do not
            std::string data = "[DTable 1]\n";
            for (int i = 0; i < 23; ++i) data += "::" + std::string(32, '5') + "\n";
            EXPECT_FALSE(parse(data)); // 368 bytes
            continue;
        }
        EXPECT_FALSE(parse(c));
    }
    EXPECT_TRUE(parse("ARA 3 0FFF\n")) << "an area line without an area table is ignored";
    EXPECT_TRUE(parse("PMT 01 09 00\n")) << "type 0x09 is accepted";
}

TEST(PrmParser, BlocksAndAreasGetStartAddresses) {
    Rec r = parse("BLKNUM 3\nBLK 0 0FFF\nBLK 1 1FFF\nBLK 2 3FFF\nARANUM 1;x\nARA 0 3FFF\n");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->block_count, 3u);
    const uint32_t want[3][2] = {{0, 0x0FFF}, {0x1000, 0x1FFF}, {0x2000, 0x3FFF}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r->blocks[i].index, uint32_t(i));
        EXPECT_EQ(r->blocks[i].start, want[i][0]);
        EXPECT_EQ(r->blocks[i].end, want[i][1]);
    }
    ASSERT_EQ(r->area_count, 1u);
    EXPECT_EQ(r->areas[0].end, 0x3FFFu);
    Rec again = parse("BLKNUM 3\nBLK 0 0FFF\nBLKNUM 0\n");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->block_count, 0u);
    EXPECT_EQ(again->blocks, nullptr);
}

TEST(PrmParser, RepeatedCountLineReplacesTheTable) {
    // The second BLKNUM and ARANUM start new tables: nothing of the first ones survives (and
    // under the address sanitizer nothing of them leaks).
    Rec r = parse("BLKNUM 3\nBLK 0 0FFF\nBLK 1 1FFF\nBLK 2 2FFF\n"
                  "BLKNUM 2\nBLK 0 07FF\nBLK 1 0FFF\n"
                  "ARANUM 2\nARA 0 1FFF\nARA 1 2FFF\nARANUM 1\nARA 0 0FFF\n");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->block_count, 2u);
    EXPECT_EQ(r->blocks[0].start, 0u);
    EXPECT_EQ(r->blocks[0].end, 0x07FFu);
    EXPECT_EQ(r->blocks[1].start, 0x0800u);
    EXPECT_EQ(r->blocks[1].end, 0x0FFFu);
    ASSERT_EQ(r->area_count, 1u);
    EXPECT_EQ(r->areas[0].end, 0x0FFFu);
    EXPECT_FALSE(parse("BLKNUM 3\nBLK 2 2FFF\nBLKNUM 2\nBLK 2 2FFF\n"))
        << "an entry of the earlier, larger table is out of range of the new one";
}

TEST(PrmParser, PmtSlotsTheLibraryReads) {
    Rec r = parse("[PRC 1]\n"
                  "PMT 01 10 02 10 7F 04 FE 7F 7F 00 51 33 56 30 45 36 30\n"
                  "PMT 01 12 00 0100 0123\n"
                  "PMT 01 00 00 0000 1001 0000 0000 0000 0000 0000 0000 1002\n"
                  "PMT 01 02 00 00000001 0000 2003 0000 0005\n"
                  "PMT 01 04 00 00000001 0000 2003 0000 0005 0000 4002\n"
                  "PMT 01 06 00 00000001 00000002 0000 2003 0000 0005 0000 4002\n"
                  "PMT 01 08 00 0001 0002 00000000 1001 1002 0000 FFFF\n"
                  "PMT 01 0B 00 0000 1002\n"
                  "PMT 01 0C 00 0000 1002 0003\n"
                  "PMT 01 0F 00 0000 0000 0000 1001 0000 1002 0000 0000 1003 0003 1004 0000\n"
                  "PMT 01 13 00 1003 2003 0550 1006 01 02 0003\n"
                  "PMT 01 15 00 0450 0001\n");
    ASSERT_TRUE(r);
    const PrcEntry& e = r->prc[1];
    auto id = pmt_identity(e);
    EXPECT_EQ(id.vendor, 0x10);
    EXPECT_EQ(id.extension, 0x7F);
    EXPECT_EQ(id.function, 0x04);
    EXPECT_EQ(id.device_extension, 0xFE);
    EXPECT_EQ(id.end_address, 0x7Fu + 0x7Fu * 128);
    EXPECT_EQ(id.name, "Q3V0E60");
    EXPECT_EQ(pmt_u8(e, 0x10, 2), 0x02);
    EXPECT_EQ(pmt_u16(e, 0x12, 10), 0x0123);
    EXPECT_EQ(pmt_u16(e, 0x00, 10), 0x1001);
    EXPECT_EQ(pmt_u16(e, 0x00, 24), 0x1002);
    EXPECT_EQ(pmt_u16(e, 0x02, 14), 0x2003);
    EXPECT_EQ(pmt_u16(e, 0x02, 18), 0x0005);
    EXPECT_EQ(pmt_u16(e, 0x04, 22), 0x4002);
    EXPECT_EQ(pmt_u16(e, 0x06, 18), 0x2003);
    EXPECT_EQ(pmt_u16(e, 0x06, 26), 0x4002);
    EXPECT_EQ(pmt_u16(e, 0x08, 8), 1);
    EXPECT_EQ(pmt_u16(e, 0x08, 10), 2);
    EXPECT_EQ(pmt_u16(e, 0x08, 16), 0x1001);
    EXPECT_EQ(pmt_u16(e, 0x08, 18), 0x1002);
    EXPECT_EQ(pmt_u16(e, 0x08, 22), 0xFFFF);
    EXPECT_EQ(pmt_u16(e, 0x0B, 10), 0x1002);
    EXPECT_EQ(pmt_u16(e, 0x0C, 10), 0x1002);
    EXPECT_EQ(pmt_u16(e, 0x0C, 12), 3);
    EXPECT_EQ(pmt_u16(e, 0x0F, 14), 0x1001);
    EXPECT_EQ(pmt_u16(e, 0x0F, 18), 0x1002);
    EXPECT_EQ(pmt_u16(e, 0x0F, 24), 0x1003);
    EXPECT_EQ(pmt_u16(e, 0x0F, 26), 3);
    EXPECT_EQ(pmt_u16(e, 0x0F, 28), 0x1004);
    EXPECT_DOUBLE_EQ(pmt_get<double>(e, 0x13, 8), 100.0);    // 100 x 10^3 / 1,000
    EXPECT_DOUBLE_EQ(pmt_get<double>(e, 0x13, 16), 200.0);
    EXPECT_DOUBLE_EQ(pmt_get<double>(e, 0x13, 24), 5.5);
    EXPECT_DOUBLE_EQ(pmt_get<double>(e, 0x13, 32), 100.0);   // 100 x 10^6 / 1,000,000
    EXPECT_EQ(pmt_u16(e, 0x13, 42), 2);
    EXPECT_DOUBLE_EQ(pmt_get<double>(e, 0x15, 8), 4.5);
    EXPECT_EQ(r->flags & PRR_FLAG_ADDRESS_RANGE, PRR_FLAG_ADDRESS_RANGE);
}

TEST(PrmParser, DeviceNameIsCutAt31Characters) {
    std::string line = "PMT 01 10 00 10 00 00 00 00 00 00";
    for (int i = 0; i < 40; ++i) line += " 41";
    Rec r = parse(line + "\n");
    ASSERT_TRUE(r);
    EXPECT_EQ(pmt_identity(r->prc[0]).name, std::string(31, 'A'));
}

TEST(PrmParser, VolsetNineNineNineNineTakesEntryZerosVoltage) {
    Rec r = parse("PMT 01 15 00 0330 0000\nVOLSET 0500 0500 0 0 0 0 0 0 0 9999\n");
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->volset10, 3.3);
}

TEST(PrmParser, PostProcessingFlags) {
    struct Case {
        const char* codes; // extension, function, device extension
        const char* ranset5;
        uint32_t flags;
    };
    const Case cases[] = {
        {"7F 04 FE", "00", PRR_FLAG_ADDRESS_RANGE},
        {"7F 02 00", "00", PRR_FLAG_ADDRESS_RANGE},
        {"7F 01 FE", "00", PRR_FLAG_ADDRESS_RANGE},
        {"7F 01 00", "00", 0},
        {"EF 40 00", "00", PRR_FLAG_FUNCTION_40},
        {"4F 40 00", "00", PRR_FLAG_FUNCTION_40},
        {"4F 41 00", "00", 0},
        {"00 00 00", "20", PRR_FLAG_HIDE_NAME | PRR_FLAG_NO_LAYOUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codes);
        Rec r = parse(std::string("PMT 01 10 00 10 ") + c.codes + "\nRANSET 0 0 0 0 " + c.ranset5 + "\n");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->flags, c.flags);
    }
}

TEST(PrmChecksum, ReferenceFromTheChecksumSection) {
    struct Case {
        const char* sum_line;
        uint32_t reference;
    };
    const Case cases[] = {
        {"SUM=1234ABCD", 0x1234ABCD},
        {"SUM 1234ABCD", 0x1234ABCD},
        {"SUM = 1234ABCD", 0},
        {"SUM=", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sum_line);
        Rec r = parse(std::string("DBGSET 01\n[CHECKSUM]\n") + c.sum_line + "\n");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->checksum_ref, c.reference);
        EXPECT_EQ(last_checksum_reference(), c.reference);
    }
}

TEST(PrmChecksum, OnlySignificantCharactersBeforeTheSectionCount) {
    const std::string base = "[PRC 0]\r\nPMT 01 10 00 10 7F 04 FE\r\nDBGSET 12\r\n[CHECKSUM]\r\n";
    const uint32_t crc = prm_checksum(base);
    const std::string same[] = {
        "[PRC\t0]\r\n  PMT=01 10 00\t10 7F 04 FE ; note\r\n; comment\r\n\r\nDBGSET==12\r\n[CHECKSUM]\r\n",
        base + "SUM=00000000\r\nanything after\r\n",
        "[PRC 0]\nPMT 01 10 00 10 7F 04 FE\nDBGSET 12\n[CHECKSUM]",
    };
    for (const auto& s : same) EXPECT_EQ(prm_checksum(s), crc) << s;
    const std::string other[] = {
        "[PRC 0]\r\nPMT 01 10 00 10 7F 04 FF\r\nDBGSET 12\r\n[CHECKSUM]\r\n",
        "[PRC 1]\r\nPMT 01 10 00 10 7F 04 FE\r\nDBGSET 12\r\n[CHECKSUM]\r\n",
        "[PRC 0]\r\nPMT 01 10 00 10 7F 04 FE\r\nDBGSET 12\r\n",
    };
    for (const auto& s : other) EXPECT_NE(prm_checksum(s), crc) << s;
    // CRC-32/MPEG-2 of "SUM" alone: a file of nothing but blanks.
    EXPECT_EQ(prm_checksum("  \r\n"), prm_checksum(""));
}

TEST(PrmChecksum, CrcIsMpeg2) {
    EXPECT_EQ(crc32_mpeg2("123456789"), 0x0376E6E7u); // the algorithm's check value
    EXPECT_EQ(prm_checksum("123456789"), crc32_mpeg2("123456789SUM"));
}

TEST(PrmChecksum, GeneratedFixtureChecks) {
    std::string text = testing::with_checksum(testing::device_prc(0, "10 00 00 00 7F 7F 00", "51 33"));
    Rec r = parse(text);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->checksum_ref, prm_checksum(text));
}

} // namespace
} // namespace q3v::flash
