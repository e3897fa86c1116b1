// The decoder against the table, whole runs, the memory map and the program loaders.
#include <gtest/gtest.h>

#include "formats/object_module.h"
#include "tools/sim/decoder.h"
#include "tools/sim/loader.h"
#include "tools/sim/machine.h"

namespace q3v::sim {
namespace {

const formats::InstructionTable& table() {
    static formats::InstructionTable t = [] {
        formats::InstructionTable out;
        std::string err;
        if (!load_instruction_table(Q3V_ISA_TABLE, out, err)) ADD_FAILURE() << err;
        return out;
    }();
    return t;
}

const Decoder& decoder2() {
    static Decoder d = [] {
        Decoder out;
        std::string err;
        if (!Decoder::build(table(), 2, out, err)) ADD_FAILURE() << err;
        return out;
    }();
    return d;
}

MemoryMap small_map() {
    MemoryMap m;
    m.areas = {{0x0000, 0x7FFF, false}, {0xFB00, 0xFEFF, true}, {0xFF00, 0xFFFF, true}};
    return m;
}

MemoryMap banked_map() {
    MemoryMap m;
    m.areas = {{0x0000, 0x9FFF, false}, {0xFB00, 0xFEFF, true}, {0xFF00, 0xFFFF, true}};
    m.bank_window_low = 0x8000;
    m.bank_window_high = 0x9FFF;
    m.bank_count = 2;
    m.bank_register = 0xFF1F;
    return m;
}

bool decode_bytes(const Decoder& d, const std::vector<uint8_t>& b, Decoded& out) {
    return d.decode([&](unsigned i) { return i < b.size() ? b[i] : uint8_t(0); }, out);
}

TEST(SimDecoder, EveryFieldValueOfEveryFormDecodesToItsMnemonic) {
    const Decoder& d = decoder2();
    for (const auto& f : d.forms()) {
        for (uint8_t v : field_values(f)) {
            std::vector<uint8_t> tail(size_t(f.size - f.length), 0x20);
            auto bytes = Decoder::encode(f, v, tail);
            Decoded got;
            ASSERT_TRUE(decode_bytes(d, bytes, got)) << f.text << " field " << int(v);
            EXPECT_EQ(got.size, f.size) << f.text;
            if (got.form->mnemonic == f.mnemonic) {
                EXPECT_EQ(got.field, v) << f.text;
            } else {
                // Only a fixed form the table spells with the same bytes (EI is SET1 PSW.7).
                EXPECT_EQ(got.form->field, 0) << f.text << " decodes as " << got.form->text;
                EXPECT_EQ(Decoder::encode(*got.form, 0, tail), bytes) << f.text;
            }
        }
    }
}

TEST(SimDecoder, OnlySelectorOneLacksMultiplyAndDivide) {
    const struct {
        uint8_t sel;
        std::vector<uint8_t> bytes;
        const char* mnemonic; // nullptr: undefined in that set
    } cases[] = {
        {0, {0x31, 0x88}, "MULU"},  {0, {0x31, 0x82}, "DIVUW"}, {2, {0x31, 0x88}, "MULU"},
        {2, {0x31, 0x82}, "DIVUW"}, {1, {0x31, 0x88}, nullptr}, {1, {0x31, 0x82}, nullptr},
    };
    for (const auto& c : cases) {
        Decoder d;
        std::string err;
        ASSERT_TRUE(Decoder::build(table(), c.sel, d, err)) << err;
        Decoded out;
        bool ok = decode_bytes(d, c.bytes, out);
        EXPECT_EQ(ok, c.mnemonic != nullptr) << int(c.sel);
        if (ok && c.mnemonic) {
            EXPECT_EQ(out.form->mnemonic, c.mnemonic) << int(c.sel);
        }
    }
}

TEST(SimDecoder, TwoMnemonicsWithTheSameBytesAreRefused) {
    formats::InstructionTable t;
    std::vector<formats::TableError> errors;
    ASSERT_TRUE(formats::parse_instruction_table("version 1.00\n"
                                                 "insn NOP 263\nform - 00\n"
                                                 "insn HALT 263\nform - 00\n",
                                                 t, errors));
    Decoder d;
    std::string err;
    EXPECT_FALSE(Decoder::build(t, 0, d, err));
    EXPECT_NE(err.find("HALT has the bytes of NOP"), std::string::npos) << err;
}

// Puts bytes at an address and runs from there.
RunResult run_code(Machine& m, uint16_t at, const std::vector<uint8_t>& code,
                   uint64_t steps = 1000) {
    for (size_t i = 0; i < code.size(); ++i)
        m.physical()[at + i] = code[i];
    m.pc = at;
    return m.run(steps);
}

TEST(SimRun, RegisterBankSelectsWhereTheRegistersLive) {
    Machine m(decoder2(), small_map());
    m.set_sp(0xFE00);
    // SEL RB1; MOV A,#5; SEL RB3; MOVW AX,#1234H; SEL RB0; HALT
    auto r = run_code(
        m, 0x100, {0x61, 0xD8, 0xA1, 0x05, 0x61, 0xF8, 0x10, 0x34, 0x12, 0x61, 0xD0, 0x71, 0x10});
    ASSERT_EQ(r.reason, StopReason::Halt) << r.message;
    EXPECT_EQ(m.physical()[0xFEF1], 0x05); // A of RB1
    EXPECT_EQ(m.physical()[0xFEE0], 0x34); // X of RB3
    EXPECT_EQ(m.physical()[0xFEE1], 0x12);
    EXPECT_EQ(m.reg8(reg::A), 0); // RB0 untouched
    EXPECT_EQ(r.steps, 6u);
}

TEST(SimRun, ErrorsStopTheRunNamingTheAddress) {
    const Decoder& d = decoder2();
    // A first byte that no form claims.
    int undefined = -1;
    for (int b = 0; b < 256 && undefined < 0; ++b) {
        Decoded out;
        if (!decode_bytes(d, {uint8_t(b), 0, 0, 0}, out)) undefined = b;
    }
    ASSERT_GE(undefined, 0);
    {
        Machine m(d, small_map());
        auto r = run_code(m, 0x200, {0x00, uint8_t(undefined)});
        EXPECT_EQ(r.reason, StopReason::Undefined);
        EXPECT_EQ(r.pc, 0x201);
        EXPECT_NE(r.message.find("at 0201H"), std::string::npos) << r.message;
    }
    {
        Machine m(d, small_map());
        auto r = run_code(m, 0x200, {0xFA, 0xFE}, 50); // BR $$
        EXPECT_EQ(r.reason, StopReason::StepLimit);
        EXPECT_EQ(r.steps, 50u);
    }
    {
        Machine m(d, small_map());
        auto r = run_code(m, 0x200, {0x9E, 0x00, 0x10}); // MOV !1000H,A
        EXPECT_EQ(r.reason, StopReason::RomWrite);
        EXPECT_EQ(r.pc, 0x200);
    }
}

TEST(SimRun, DivisionByZeroGivesAllOnes) {
    Machine m(decoder2(), small_map());
    m.set_reg16(reg::AX, 0x1234);
    m.set_reg8(reg::C, 0);
    auto r = run_code(m, 0x100, {0x31, 0x82, 0x71, 0x10});
    ASSERT_EQ(r.reason, StopReason::Halt);
    EXPECT_EQ(m.reg16(reg::AX), 0xFFFF);
    EXPECT_EQ(m.reg8(reg::C), 0x34);
}

TEST(SimRun, BankRegisterSelectsTheWindowCopy) {
    Machine m(decoder2(), banked_map());
    m.physical()[0x08000] = 0x11;
    m.physical()[0x18000] = 0x22;
    // MOV A,!8000H; MOV X,A... : MOV A,!8000H; XCH A,X; MOV BANK,#1; MOV A,!8000H; HALT
    auto r = run_code(m, 0x100,
                      {0x8E, 0x00, 0x80, 0x30, 0x11, 0x1F, 0x01, 0x8E, 0x00, 0x80, 0x71, 0x10});
    ASSERT_EQ(r.reason, StopReason::Halt) << r.message;
    EXPECT_EQ(m.reg8(reg::X), 0x11);
    EXPECT_EQ(m.reg8(reg::A), 0x22);
    EXPECT_EQ(m.physical_address(0x8000), 0x18000u);
    EXPECT_EQ(m.physical_address(0x7FFF), 0x7FFFu);
    EXPECT_TRUE(m.map().contains(0x19FFF));
    EXPECT_FALSE(m.map().contains(0x1A000));
    EXPECT_FALSE(m.map().contains(0x27FFF));
}

TEST(SimLoad, IntelHexRecordsAndFaults) {
    Image img;
    std::string err;
    ASSERT_TRUE(parse_intel_hex(":020000040001F9\r\n:0280000011224B\r\n:00000001FF\r\n", img, err))
        << err;
    ASSERT_EQ(img.bytes.size(), 2u);
    EXPECT_EQ(img.bytes[0].address, 0x18000u);
    EXPECT_EQ(img.bytes[1].value, 0x22);

    struct Bad {
        const char* text;
        const char* why;
    } bad[] = {
        {":0280000011224C\n:00000001FF\n", "line 1: checksum mismatch"},
        {"\n:02800000112X4B\n:00000001FF\n", "line 2: bad hex digit"},
        {":0280000011224B\n", "no end record"},
        {"0280000011225B\n:00000001FF\n", "line 1: record does not start with ':'"},
        {":0380000011224B\n:00000001FF\n", "line 1: byte count does not match the record"},
        {":00000006FA\n", "line 1: unknown record type"},
    };
    for (const auto& b : bad) {
        Image out;
        EXPECT_FALSE(parse_intel_hex(b.text, out, err)) << b.text;
        EXPECT_EQ(err, b.why) << b.text;
    }
}

TEST(SimLoad, ImageOutsideTheDeviceIsRefused) {
    Machine m(decoder2(), small_map());
    Image img;
    img.bytes = {{0x0100, 1}, {0x9000, 2}};
    std::string err;
    EXPECT_FALSE(load_image(img, m, err));
    EXPECT_EQ(err, "byte at 09000H is outside the device's memory");
    EXPECT_EQ(m.physical()[0x100], 0); // nothing placed
}

TEST(SimLoad, LoadModuleSectionsGoToTheirAddressesAndBanks) {
    formats::ObjectModule mod;
    mod.flags = formats::kFlagLinked;
    formats::Section code;
    code.name = "CODE";
    code.address = code.address2 = 0x0100;
    code.flags = formats::kSectionCode | formats::kSectionFixed;
    code.data = {0x71, 0x10};
    code.memory_size = 2;
    code.blocks = {{0x0100, 0, 2}};
    formats::Section banked = code;
    banked.name = "BCODE";
    banked.address = banked.address2 = 0x8000;
    banked.flags |= 1u << 8; // bank 1
    banked.data = {0xAA};
    banked.memory_size = 1;
    banked.blocks = {{0x8000, 0, 1}};
    mod.sections = {code, banked};
    std::vector<uint8_t> bytes;
    ASSERT_FALSE(formats::write_object(mod, bytes));

    Image img;
    std::string err;
    ASSERT_TRUE(parse_load_module(bytes, banked_map(), img, err)) << err;
    ASSERT_EQ(img.bytes.size(), 3u);
    EXPECT_EQ(img.bytes[0].address, 0x100u);
    EXPECT_EQ(img.bytes[2].address, 0x18000u);

    mod.flags = 0;
    mod.sections[0].address = mod.sections[1].address = 0;
    ASSERT_FALSE(formats::write_object(mod, bytes));
    EXPECT_FALSE(parse_load_module(bytes, banked_map(), img, err));
    EXPECT_NE(err.find("not a load module"), std::string::npos) << err;
}

} // namespace
} // namespace q3v::sim

namespace q3v::sim {
namespace {

// Interrupt acceptance: an NMI (vector 2, request FFEEH.0) and two maskable sources A
// (vector 4, IF FFE0H.0, MK FFE4H.0) and B (vector 6, FFE0H.1, FFE4H.1); each handler
// increments its own counter (FE20H NMI, FE21H A, FE22H B) and returns with RETI.
TEST(SimInterrupts, AcceptanceByFlagsMaskAndPriority) {
    using formats::InterruptKind;
    MemoryMap map = small_map();
    map.interrupts = {{"NMI", 2, InterruptKind::NonMaskable, 0xFFEE, 0, 0, 0},
                      {"A", 4, InterruptKind::Maskable, 0xFFE0, 0, 0xFFE4, 0},
                      {"B", 6, InterruptKind::Maskable, 0xFFE0, 1, 0xFFE4, 1}};
    enum { NMI, A, B };
    struct Case {
        const char* what;
        bool ei;      // main enables interrupts
        uint8_t mask; // MK at FFE4H
        std::vector<std::pair<size_t, uint64_t>> requests;
        std::array<uint8_t, 3> counts; // NMI, A, B
        std::vector<int64_t> accepted; // per request in step order, -1 not accepted
        uint16_t end_pc;               // the HALT the run ends at
    } cases[] = {
        {"one request", true, 0, {{A, 2}}, {0, 1, 0}, {2}, 0x0105},
        {"masked", true, 0x01, {{A, 2}}, {0, 0, 0}, {-1}, 0x0105},
        {"IE off", false, 0, {{A, 1}}, {0, 0, 0}, {-1}, 0x0103},
        {"lower vector first", true, 0, {{B, 2}, {A, 2}}, {0, 1, 1}, {4, 2}, 0x0105},
        {"NMI before maskable", true, 0, {{A, 2}, {NMI, 2}}, {1, 1, 0}, {4, 2}, 0x0105},
        {"NMI with IE off", false, 0, {{NMI, 1}}, {1, 0, 0}, {1}, 0x0103},
        {"two requests merge", true, 0, {{A, 2}, {A, 2}}, {0, 1, 0}, {2, 2}, 0x0105},
        {"HALT wakes", true, 0, {{A, 100}}, {0, 1, 0}, {5}, 0x0107},
        {"HALT with IE off", false, 0, {{A, 100}}, {0, 0, 0}, {-1}, 0x0103},
    };
    for (const auto& c : cases) {
        Machine m(decoder2(), map);
        m.set_sp(0xFE00);
        m.physical()[0xFFE4] = c.mask;
        for (uint16_t v : {2, 4, 6}) {
            uint16_t h = uint16_t(0x0300 + 0x10 * v);
            m.physical()[v] = uint8_t(h), m.physical()[v + 1] = uint8_t(h >> 8);
            // INC FE20H + source; RETI
            const uint8_t code[] = {0x81, uint8_t(0x20 + v / 2 - 1), 0x8F};
            std::copy(std::begin(code), std::end(code), m.physical().begin() + h);
        }
        for (const auto& [s, step] : c.requests)
            m.request_interrupt(s, step);
        // [EI] NOP NOP NOP HALT HALT (without EI three NOPs start at 0100H)
        std::vector<uint8_t> main = {0x00, 0x00, 0x00, 0x71, 0x10, 0x71, 0x10};
        if (c.ei) main.insert(main.begin(), {0x7A, 0x1E});
        auto r = run_code(m, 0x100, main);
        ASSERT_EQ(r.reason, StopReason::Halt) << c.what << ": " << r.message;
        EXPECT_EQ(r.pc, c.end_pc) << c.what;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(m.physical()[0xFE20 + i], c.counts[i]) << c.what << " source " << i;
        ASSERT_EQ(m.requests().size(), c.accepted.size()) << c.what;
        for (size_t i = 0; i < c.accepted.size(); ++i)
            EXPECT_EQ(m.requests()[i].accepted, c.accepted[i]) << c.what << " request " << i;
        EXPECT_EQ(m.sp(), 0xFE00) << c.what; // every RETI popped what acceptance pushed
        EXPECT_EQ(m.flag(psw::IE), c.ei) << c.what;
    }
}

// What acceptance pushes: PSW (IE still set) at SP - 1, then the return address below it;
// the handler runs with IE clear and the request flag cleared.
TEST(SimInterrupts, AcceptancePushesPswThenPc) {
    MemoryMap map = small_map();
    map.interrupts = {{"A", 4, formats::InterruptKind::Maskable, 0xFFE0, 3, 0xFFE4, 3}};
    Machine m(decoder2(), map);
    m.set_sp(0xFE00);
    m.physical()[4] = 0x00, m.physical()[5] = 0x04;
    m.physical()[0x0400] = 0x71, m.physical()[0x0401] = 0x10; // HALT in the handler
    m.request_interrupt(0, 1);
    // EI; SET1 CY; NOP
    auto r = run_code(m, 0x100, {0x7A, 0x1E, 0x20, 0x00});
    ASSERT_EQ(r.reason, StopReason::Halt) << r.message;
    EXPECT_EQ(r.pc, 0x0400);
    EXPECT_EQ(m.sp(), 0xFDFD);
    EXPECT_EQ(m.physical()[0xFDFF], psw::IE | psw::ISP); // before SET1 CY ran
    EXPECT_EQ(m.read_word(0xFDFD), 0x0102);
    EXPECT_FALSE(m.flag(psw::IE));
    EXPECT_EQ(m.physical()[0xFFE0], 0x00);
}

// The character display on two pins of a port: only a rising clock takes the data pin, nine
// bits make a transfer, and only transfers that change what is shown are kept.
TEST(SimDisplay, TransfersOnTheClockEdgeChangeTheRows) {
    Machine m(decoder2(), small_map());
    constexpr uint16_t kPort = 0xFF0C;
    m.attach_lcd(kPort, 1, 0);
    auto send = [&](bool character, uint8_t byte) {
        const unsigned bits = (character ? 0x100u : 0u) | byte;
        for (int k = 8; k >= 0; --k) {
            const uint8_t data = uint8_t((bits >> k) & 1);
            m.write(kPort, data);            // clock low, data set
            m.write(kPort, uint8_t(data | 2)); // clock rises
            m.write(kPort, uint8_t(data | 2)); // clock stays high: no second bit
        }
        m.write(kPort, 0);
    };
    const std::string blank(16, ' ');
    send(false, 0x01); // a clear of a blank display: no change
    EXPECT_TRUE(m.lcd_changes().empty());
    send(false, 0x8E);
    send(true, 'A');
    send(true, 'B');
    send(true, 'C'); // address 10H: outside the row
    send(false, 0xCF);
    send(true, 0xB1);
    send(false, 0x0C); // not understood: nothing changes
    send(false, 0x8E);
    send(true, 'A'); // the same character again
    const struct {
        std::string row1, row2;
    } want[] = {
        {blank.substr(0, 14) + "A ", blank},
        {blank.substr(0, 14) + "AB", blank},
        {blank.substr(0, 14) + "AB", blank.substr(0, 15) + "\xB1"},
    };
    ASSERT_EQ(m.lcd_changes().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(m.lcd_changes()[i].rows[0], want[i].row1) << i;
        EXPECT_EQ(m.lcd_changes()[i].rows[1], want[i].row2) << i;
    }
    send(false, 0x01);
    ASSERT_EQ(m.lcd_changes().size(), std::size(want) + 1);
    EXPECT_EQ(m.lcd_changes().back().rows[0], blank);
    EXPECT_EQ(m.lcd_changes().back().rows[1], blank);
}

} // namespace
} // namespace q3v::sim
