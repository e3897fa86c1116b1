#include "formats/device_description.h"

#include <gtest/gtest.h>

#include "formats/interrupt_source.h"

namespace q3v::formats {
namespace {

const char* const kMinimal = "chip X1\ncode 0x1234\nmem rom 0 0x0FFF\nvalue V 1 2 3 4\n";

// A description that must parse.
DeviceFile parsed(std::string_view text) {
    DeviceFile d;
    std::vector<DescriptionError> errors;
    EXPECT_TRUE(parse_device_description(text, d, errors))
        << (errors.empty() ? "" : errors[0].text);
    return d;
}

TEST(DeviceDescription, ParsesEveryLineKind) {
    const char* text = "# a comment\r\n"
                       "chip   Q3V0Z99   # trailing comment\r\n"
                       "name   Z99-DEVICE\r"
                       "version 1.1a\n"
                       "letter K\n"
                       "format 0x0201\n"
                       "code   2C99H\n"
                       "common 0x8C4E\n"
                       "isa    9\n"
                       "mem rom 0 0x7FFF\n"
                       "mem 30 0x10 0x20 flag\n"
                       "sfr P0 0xFF00 byte bit=rw byte=r bits=w bit7=- sel2=rw sel16=w\n"
                       "sfr W1 0xFF10 word word=rw bit15=r hidden reserved\n"
                       "sfr B1 0xFFE0 bit bit=rw bit0=rw hidden2\n"
                       "value SECURITY_ID 0x85 0x0A80 0 0\n"
                       "banks 0x8000 0x9FFF 3 0x8FFF\n"
                       "option 1 2 3 4\n"
                       "debug 0 1 2\n";
    DeviceFile d = parsed(text);
    EXPECT_EQ(d.header.chip_name, "Q3V0Z99");
    EXPECT_EQ(d.header.device_name, "Z99-DEVICE");
    EXPECT_EQ(d.header.file_version, 0x011A);
    EXPECT_EQ(d.header.version_letter, 'K');
    EXPECT_EQ(d.header.format_version, 0x0201);
    EXPECT_EQ(d.header.chip_code, 0x2C99);
    EXPECT_EQ(d.header.common_code, 0x8C4E);
    EXPECT_EQ(d.header.isa_selector, 9);
    ASSERT_EQ(d.memory.size(), 2u);
    EXPECT_EQ(d.memory[0].kind, 0);
    EXPECT_EQ(d.memory[0].high, 0x7FFFu);
    EXPECT_EQ(d.memory[1].kind, 0x8000 | 30);
    ASSERT_EQ(d.sfrs.size(), 3u);
    const SfrName& p0 = d.sfrs[0];
    EXPECT_EQ(p0.access_kind, kSfrByte);
    EXPECT_EQ(p0.address, 0xFF00);
    // bit=rw (3) in bits 0-1, sel2=rw in 2-3, byte=r (1) in 4-5.
    EXPECT_EQ(p0.rights, 0x1F);
    EXPECT_EQ(p0.rights16, 2);
    EXPECT_EQ(p0.bit_rights_lo, 0x2AAAu); // bits 0-6 write only, bit 7 none
    EXPECT_EQ(p0.bit_rights_hi, 0u);
    const SfrName& w1 = d.sfrs[1];
    EXPECT_EQ(w1.access_kind, kSfrWord);
    EXPECT_EQ(w1.rights, 0xC0);
    EXPECT_EQ(w1.bit_rights_hi, 1u << 14); // bit 15 in bits 14-15
    EXPECT_EQ(w1.flags, kSfrHidden | kSfrDebugger);
    EXPECT_EQ(d.sfrs[2].access_kind, kSfrBit);
    EXPECT_EQ(d.sfrs[2].flags, kSfrHidden2);
    ASSERT_EQ(d.values.size(), 1u);
    EXPECT_TRUE(d.has_security_id());
    ASSERT_EQ(d.banks.size(), 1u);
    EXPECT_EQ(d.banks[0].bank_count(), 4u);
    ASSERT_EQ(d.option_bytes.size(), 1u);
    EXPECT_EQ(d.option_bytes[0].byte4, 4u);
    ASSERT_EQ(d.debug.size(), 1u);
    EXPECT_TRUE(d.debug[0].on_chip_debug());
    EXPECT_EQ(d.debug[0].bytes[2], 2);
}

TEST(DeviceDescription, DefaultsAndTheMinimalDescription) {
    DeviceFile d;
    std::vector<DescriptionError> errors;
    ASSERT_TRUE(parse_device_description(kMinimal, d, errors));
    EXPECT_EQ(d.header.device_name, "X1");
    EXPECT_EQ(d.header.common_code, kCommonChipCode);
    EXPECT_EQ(d.header.format_version, 0x0200);
    EXPECT_EQ(d.header.version_letter, 0);
}

TEST(DeviceDescription, ErrorsNameTheirLine) {
    struct Case {
        const char* line;
        const char* want; // part of the message
    };
    const Case cases[] = {
        {"bogus 1", "unknown keyword 'bogus'"},
        {"chip TOOLONGNAME", "longer than 8"},
        {"chip X1", "given twice"},
        {"name ABCDEFGHIJKLMNOP", "longer than 15"},
        {"version 1", "bad version"},
        {"version 1.100", "bad version"},
        {"letter AB", "one character"},
        {"code 0x10000", "bad chip code"},
        {"isa 10", "bad instruction-set selector"},
        {"mem rom 0", "'mem' takes"},
        {"mem nowhere 0 1", "bad memory kind"},
        {"mem rom 0x100 0xFF", "below low"},
        {"mem rom 0 0x100000000", "bad high address"},
        {"sfr P0 0xFF00", "'sfr' takes"},
        {"sfr ABCDEFGHIJKLMNOP 0xFF00 byte", "longer than 15"},
        {"sfr P0 0x10000 byte", "bad SFR address"},
        {"sfr P0 0xFF00 long", "not bit, byte or word"},
        {"sfr P0 0xFF00 byte byte=x", "bad SFR attribute"},
        {"sfr P0 0xFF00 byte bit8=rw", "bad SFR bit"},
        {"sfr P0 0xFF00 byte colour=rw", "bad SFR attribute"},
        {"value V 1 2 3", "'value' takes"},
        {"value V 1 2 3 0x10000", "bad value word"},
        {"banks 0x8000 0x9FFF 16 0x9FFF", "bad bank number"},
        {"banks 0x9FFF 0x8000 1 0x9FFF", "below its start"},
        {"option 1 2 3", "'option' takes"},
        {"debug 1 2 3 4 5 6 7 8 9", "one to eight"},
        {"debug 0x100", "bad debug byte"},
        {"interrupt I 4", "'interrupt' takes"},
        {"interrupt I 4 nmi", "'interrupt' takes"},
        {"interrupt I 4 reset X", "bad request flag 'reset'"},
        {"interrupt INTABCDEFGH 0 reset", "longer than 10"},
        {"interrupt I 0x40 reset", "bad vector offset"},
        {"interrupt I 5 reset", "is odd"},
        {"interrupt I 4 IF0L.0 MK0L.0", "'IF0L' is not a byte SFR given above"},
        {"interrupt I 4 nmi IF0L", "bad request flag 'IF0L'"},
        {"interrupt I 4 nmi IF0L.8", "bad request flag"},
    };
    for (const auto& c : cases) {
        std::string text = std::string(kMinimal) + c.line + "\n";
        DeviceFile d;
        std::vector<DescriptionError> errors;
        EXPECT_FALSE(parse_device_description(text, d, errors)) << c.line;
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].line, 5u) << c.line;
        EXPECT_NE(errors[0].text.find(c.want), std::string::npos)
            << c.line << ": " << errors[0].text;
    }
}

// Interrupt lines become "VN" records that the compiler reads as sources (name, vector,
// flag byte) and that carry the request and mask flags for the simulator.
TEST(DeviceDescription, InterruptSources) {
    std::string text = std::string(kMinimal) +
                       "sfr IF0L 0xFFE0 byte\nsfr IF0 0xFFE0 word\nsfr MK0L 0xFFE4 byte\n"
                       "sfr NMIC 0xFFEE byte\n"
                       "interrupt RESET 0 reset\n"
                       "interrupt INTNMI 2 nmi NMIC.0\n"
                       "interrupt INTTM0 0x04 IF0L.0 MK0L.0\n"
                       "interrupt INTSR 0CH IF0L.4 MK0L.6\n";
    DeviceFile d = parsed(text);
    ASSERT_EQ(d.values.size(), 5u);
    // The bytes the compiler reads: vector at offset 16, flag byte at 18.
    EXPECT_EQ(d.values[3].name, "INTTM0");
    EXPECT_EQ(d.values[3].words[0], 0x0004);
    EXPECT_EQ(d.values[3].words[1] & 0xFF, kInterruptFlagByte);
    EXPECT_EQ(d.values[4].words[1], 0x3401); // request bit 4, mask bit 6, maskable
    EXPECT_EQ(d.values[2].words[1], 0x4001); // non-maskable
    EXPECT_EQ(d.values[1].words[1], 0x8001); // reset
    auto list = interrupt_sources(d);
    ASSERT_EQ(list.size(), 4u); // the plain value V is not a source
    const struct {
        const char* name;
        uint16_t vector;
        InterruptKind kind;
        uint16_t request;
        uint8_t request_bit;
        uint16_t mask;
        uint8_t mask_bit;
    } want[] = {
        {"RESET", 0, InterruptKind::Reset, 0, 0, 0, 0},
        {"INTNMI", 2, InterruptKind::NonMaskable, 0xFFEE, 0, 0, 0},
        {"INTTM0", 4, InterruptKind::Maskable, 0xFFE0, 0, 0xFFE4, 0},
        {"INTSR", 0x0C, InterruptKind::Maskable, 0xFFE0, 4, 0xFFE4, 6},
    };
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].name, want[i].name);
        EXPECT_EQ(list[i].vector, want[i].vector) << want[i].name;
        EXPECT_EQ(list[i].kind, want[i].kind) << want[i].name;
        EXPECT_EQ(list[i].request_address, want[i].request) << want[i].name;
        EXPECT_EQ(list[i].request_bit, want[i].request_bit) << want[i].name;
        EXPECT_EQ(list[i].mask_address, want[i].mask) << want[i].name;
        EXPECT_EQ(list[i].mask_bit, want[i].mask_bit) << want[i].name;
        auto back = decode_interrupt_source(encode_interrupt_source(list[i]));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->request_bit, list[i].request_bit);
        EXPECT_EQ(back->mask_bit, list[i].mask_bit);
    }

    // A later record of a name replaces the earlier one; a plain value of that name with a
    // flag byte of 0 is no source at all.
    d.values.push_back(
        encode_interrupt_source({"INTTM0", 0x20, InterruptKind::Maskable, 0xFFE1, 3, 0xFFE5, 3}));
    d.values.push_back(NamedValue{"INTSR", {0x30, 0x0000, 0, 0}});
    list = interrupt_sources(d);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2].vector, 0x20);
    EXPECT_EQ(list[3].vector, 0x0C);

    std::vector<DescriptionError> errors;
    EXPECT_FALSE(
        parse_device_description(text + "interrupt INTSR 0x0E IF0L.5 MK0L.5\n", d, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("'INTSR' given twice"), std::string::npos);
    EXPECT_FALSE(parse_device_description(text + "interrupt INTX 0x0E IF0.5 MK0L.5\n", d, errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("'IF0' is not a byte SFR"), std::string::npos);
}

TEST(DeviceDescription, WholeFileErrorsAndDuplicates) {
    DeviceFile d;
    std::vector<DescriptionError> errors;
    EXPECT_FALSE(parse_device_description("", d, errors));
    ASSERT_EQ(errors.size(), 4u); // chip, code, mem, value
    for (const auto& e : errors)
        EXPECT_EQ(e.line, 0u);

    std::string dup =
        std::string(kMinimal) + "sfr P0 1 byte\nsfr P0 2 byte\nbanks 1 2 1 2\n" + "banks 1 2 1 2\n";
    EXPECT_FALSE(parse_device_description(dup, d, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].line, 6u);
    EXPECT_EQ(errors[1].line, 8u);
}

} // namespace
} // namespace q3v::formats
