// Record forms, the conversion of in-memory load modules and the symbol file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "asm/utilities/objconv/hex_output.h"
#include "asm/utilities/objconv/hex_records.h"
#include "asm/utilities/objconv/messages.h"
#include "asm/utilities/objconv/outputs.h"
#include "asm/utilities/objconv/symbol_file.h"
#include "platform/scratch_dir_for_tests.h"

namespace q3v::objconv {
namespace {

namespace f = formats;

// Reads two hex digits at `pos`; std::stoul throws when it finds no digit there, which fails the
// test.
unsigned byte_at(const std::string& r, size_t pos) {
    return static_cast<unsigned>(std::stoul(r.substr(pos, 2), nullptr, 16));
}

// The checksum rule of each form, computed here from the record's own characters.
bool checksum_ok(const std::string& r) {
    if (r[0] == ':') {
        // Intel: all bytes with the checksum add up to 0 modulo 256, as 01+01+00+00+01+FD = 100H
        // for ":0101000001FD".
        unsigned sum = 0;
        for (size_t i = 1; i + 1 < r.size(); i += 2)
            sum += byte_at(r, i);
        return (sum & 0xFF) == 0;
    }
    if (r[0] == 'S') {
        // Motorola: the type digit after S is left out, and the rest with the checksum ends in FF;
        // "S804000000FB" gives 04+FB.
        unsigned sum = 0;
        for (size_t i = 2; i + 1 < r.size(); i += 2)
            sum += byte_at(r, i);
        return (sum & 0xFF) == 0xFF;
    }
    // Tektronix adds single digits, not bytes, and leaves out the checksum's own two at positions
    // 4 and 5. "%0C81A6000000" gives 0+12+8+6 = 26 = 1AH.
    unsigned sum = 0;
    for (size_t i = 1; i < r.size(); ++i)
        if (i != 4 && i != 5) sum += static_cast<unsigned>(std::stoul(r.substr(i, 1), nullptr, 16));
    return (sum & 0xFF) == byte_at(r, 4);
}

std::vector<std::string> records(const std::string& text) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find("\r\n", pos);
        // Text without a closing CR LF is dropped, which keeps the 0x1A after Intel's end record
        // out of the list.
        if (e == std::string::npos) break;
        out.push_back(text.substr(pos, e - pos));
        pos = e + 2;
    }
    return out;
}

TEST(HexRecords, FormsAndChecksums) {
    // The first 16 bytes add up to 120 = 78H; with the count 10H and the address byte 10H that is
    // 98H, so the first record ends in 68.
    const std::vector<uint8_t> twenty = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                         10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    struct Case {
        HexFormat format;
        uint32_t address;
        std::vector<uint8_t> bytes;
        const char* want;
    } cases[] = {
        {HexFormat::Intel,
         0x1000,
         {twenty.begin(), twenty.begin() + 16},
         ":10100000000102030405060708090A0B0C0D0E0F68"},
        {HexFormat::Intel, 0x1010, {16, 17, 18, 19}, ":041010001011121396"},
        {HexFormat::IntelExt, 0x1FFF0, {0xFF}, ":01FFF000FF11"},
        {HexFormat::Tektronix, 0x100, {0x12}, "%0E61E600010012"},
        {HexFormat::S2, 0x12345, {0xAB, 0xCD}, "S206012345ABCD18"},
        {HexFormat::S3, 0x12345, {0xAB, 0xCD}, "S30700012345ABCD17"},
    };
    for (const Case& c : cases) {
        std::string out;
        // The IntelExt case passes 1FFF0H and expects just FFF0: the upper digit belongs in a
        // segment record, which this call does not write.
        append_data_record(out, c.format, c.address, c.bytes);
        std::string want = c.want;
        std::erase(want, ' ');
        ASSERT_GE(out.size(), 2u);
        EXPECT_EQ(out.substr(out.size() - 2), "\r\n");
        std::string rec = out.substr(0, out.size() - 2);
        EXPECT_EQ(rec, want);
        EXPECT_TRUE(checksum_ok(rec)) << rec;
    }
    // Every length and a spread of addresses: the checksums hold in every form.
    for (HexFormat fm : {HexFormat::Intel, HexFormat::Tektronix, HexFormat::S2, HexFormat::S3})
        for (size_t n = 1; n <= 16; ++n)
            for (uint32_t a : {0u, 0xFFu, 0x1234u, 0xFFF0u, 0x9ABCDu}) {
                // 9ABCDH needs five digits, so the Intel form is also tried with a cut address;
                // its sum has to use the same low 16 bits that are written.
                std::vector<uint8_t> b(n);
                for (size_t i = 0; i < n; ++i)
                    b[i] = uint8_t(a * 13 + i * 101);
                std::string out;
                append_data_record(out, fm, a, b);
                EXPECT_TRUE(checksum_ok(out.substr(0, out.size() - 2))) << out;
            }
}

TEST(HexRecords, SegmentStartAndEnd) {
    std::string s;
    append_segment_record(s, 0x0100);
    append_segment_record(s, 0x10000);
    // The offset 1234H must leave no trace: the segment is F000 and the checksum 0C.
    append_segment_record(s, 0xF1234);
    append_start_record(s);
    EXPECT_EQ(s, ":020000020000FC\r\n:020000021000EC\r\n:02000002F0000C\r\n"
                 ":0400000300000000F9\r\n");
    for (const std::string& r : records(s))
        EXPECT_TRUE(checksum_ok(r)) << r;
    std::string e;
    append_end_record(e, HexFormat::Intel);
    EXPECT_EQ(e, ":00000001FF\r\n\x1A");
    e.clear();
    append_end_record(e, HexFormat::Tektronix);
    append_end_record(e, HexFormat::S2);
    append_end_record(e, HexFormat::S3);
    EXPECT_EQ(e, "%0C81A6000000\r\nS804000000FB\r\nS70500000000FA\r\n");
    for (const std::string& r : records(e))
        EXPECT_TRUE(checksum_ok(r)) << r;
}

TEST(HexRecords, FormatLetters) {
    struct {
        const char* letters;
        bool ok;
        HexFormat format;
    } cases[] = {{"i", true, HexFormat::Intel},
                 {"ie", true, HexFormat::IntelExt},
                 {"T", true, HexFormat::Tektronix},
                 {"m", true, HexFormat::S2},
                 {"mE", true, HexFormat::S3},
                 {"x", false, {}},
                 {"iem", false, {}},
                 {"", false, {}}};
    for (const auto& c : cases) {
        HexFormat fm = HexFormat::Intel;
        // The letters must match as a whole: "iem" is refused although it starts with the valid
        // "ie".
        EXPECT_EQ(format_from_letters(c.letters, fm), c.ok) << c.letters;
        if (c.ok) {
            EXPECT_EQ(fm, c.format) << c.letters;
        }
    }
}

TEST(FileNames, BankFiles) {
    EXPECT_EQ(bank_hex_name("out/prog.hex", 0, 0), "out/prog.hex");
    EXPECT_EQ(bank_hex_name("out/prog.hex", 0, 1), "out/prog.hxb");
    EXPECT_EQ(bank_hex_name("out/prog.hex", 0, 2), "out/prog.hxf");
    EXPECT_EQ(bank_hex_name("out/prog.hex", 2, 0), "out/prog.H2");
    EXPECT_EQ(bank_hex_name("out/prog.hex", 2, 1), "out/prog.B2");
    // The bank is one hex digit after the letter of the part, so flash and bank 15 give F twice.
    EXPECT_EQ(bank_hex_name("out/prog.hex", 15, 2), "out/prog.FF");
    // The dot in the directory name must not be taken for the start of an extension.
    EXPECT_EQ(bank_hex_name("a.b/prog", 1, 0), "a.b/prog.H1");
    EXPECT_EQ(bank_symbol_name("prog.sym", 2), "prog.S2");
    EXPECT_EQ(bank_symbol_name("prog.sym", 0), "prog.sym");
}

std::string slurp(const std::string& path) {
    // Binary mode keeps CR LF and 0x1A for exact comparison. A missing file reads as empty text,
    // so absence has to be tested with good() instead.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

f::Section section(uint32_t address, std::vector<uint8_t> data, uint32_t flags = f::kSectionCode,
                   uint32_t memory = 0) {
    f::Section s;
    s.address = s.address2 = address;
    // A `memory` of 0 stands for the size of the data. This size and the block's below have to be
    // read before `data` is moved from.
    s.memory_size = memory ? memory : uint32_t(data.size());
    s.flags = flags | f::kSectionFixed;
    s.blocks.push_back({address, 0, uint32_t(data.size())});
    s.data = std::move(data);
    return s;
}

DeviceInfo small_device() {
    DeviceInfo d;
    d.chip = "Q3V0A12";
    // ROM ends at 2FFFH and RAM covers FD00H to FEFFH; bank_count keeps its default, and the tests
    // use this as the device without banks.
    d.rom_start = 0;
    d.rom_end = 0x2FFF;
    d.ram = {{0xFD00, 0xFEFF}};
    return d;
}

DeviceInfo banked_device() {
    DeviceInfo d;
    d.rom_end = 0x9FFF;
    d.bank_count = 2;
    d.window_start = 0x8000;
    d.window_end = d.last_window_end = 0x9FFF;
    return d;
}

struct Converted {
    std::string console;
    int errors = 0, warnings = 0;
};

class Convert : public ::testing::Test {
  protected:
    platform::testing::ScratchDir dir;
    Converted run(const f::ObjectModule& m, const DeviceInfo& dev, HexSettings s) {
        s.hex_name = dir / "p.hex";
        char* buf = nullptr;
        size_t len = 0;
        std::FILE* con = open_memstream(&buf, &len);
        Converted c;
        {
            // The inner block ends both objects before the stream they print to is closed. `outs`
            // is declared last and so goes first, while `rep` still exists.
            Reporter rep(con);
            OutputSet outs(rep, false);
            try {
                convert_hex(m, dev, s, rep, outs);
                // Skipped when a fatal message throws; errors and warnings alone still lead to
                // finished files.
                outs.finish();
            } catch (const Aborted&) {
                outs.abort();
            }
            c.errors = rep.errors();
            c.warnings = rep.warnings();
        }
        // The buffer and length of open_memstream are final only after fclose, and the buffer is
        // then ours to free.
        std::fclose(con);
        c.console.assign(buf, len);
        std::free(buf);
        return c;
    }
};

// Fill bytes of a file's records, counted by value of the data bytes.
size_t data_bytes(const std::string& text, uint8_t value) {
    size_t n = 0;
    for (const std::string& r : records(text)) {
        if (r[0] != ':' || r.substr(7, 2) != "00") continue;
        // Data starts after ':' and 8 digits; the `i + 2` bound stops before the checksum.
        for (size_t i = 9; i + 2 < r.size(); i += 2)
            n += byte_at(r, i) == value;
    }
    return n;
}

TEST_F(Convert, FillAroundASection) {
    f::ObjectModule m;
    m.sections.push_back(section(0x100, {1, 2, 3}));
    HexSettings s;
    s.fill_byte = 0xFF;
    s.fill_start = 0;
    // The end is inclusive: 0 to 1FFH is 512 bytes, and without the section's 3 there are 509 to
    // fill, 256 before it and 253 after it.
    s.fill_end = 0x1FF;
    s.ascending = true; // the gap before the section is written before it
    run(m, small_device(), s);
    std::string t = slurp(dir / "p.hex");
    auto recs = records(t);
    // 256 fill bytes in 16 records, the data record, 253 fill bytes in 16 records, the end.
    ASSERT_EQ(recs.size(), 16u + 1 + 16 + 1);
    EXPECT_EQ(recs[0], ":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00");
    EXPECT_EQ(recs[16], ":03010000010203F6");
    EXPECT_EQ(recs[17].substr(0, 7), ":100103");
    // 253 is 15 * 16 + 13, so the last fill record has 0D bytes at 103H + F0H = 1F3H. Fill records
    // start where the gap starts, not at a multiple of 16.
    EXPECT_EQ(recs[32].substr(0, 7), ":0D01F3");
    EXPECT_EQ(data_bytes(t, 0xFF), 256u + 253u);
    for (const std::string& r : recs)
        EXPECT_TRUE(checksum_ok(r)) << r;

    s.fill = false; // -nu: data and end only
    run(m, small_device(), s);
    EXPECT_EQ(slurp(dir / "p.hex"), ":03010000010203F6\r\n:00000001FF\r\n\x1A");
}

TEST_F(Convert, AscendingOrderAndGapsWithoutIt) {
    f::ObjectModule m;
    // The higher address goes in first, so that module order and address order differ.
    m.sections.push_back(section(0x20, {0xB}));
    m.sections.push_back(section(0x10, {0xA}));
    HexSettings s;
    s.fill_byte = 0x00;
    s.fill_start = 0x10;
    s.fill_end = 0x21;
    // The 18 bytes from 10H to 21H are two data bytes, a gap of 15 and a tail of 1.
    run(m, small_device(), s);
    // Module order: both sections first, then the gap between them, then the tail.
    EXPECT_EQ(slurp(dir / "p.hex"), ":010020000BD4\r\n:010010000AE5\r\n"
                                    ":0F001100000000000000000000000000000000E0\r\n"
                                    ":0100210000DE\r\n:00000001FF\r\n\x1A");
    s.ascending = true;
    run(m, small_device(), s);
    EXPECT_EQ(slurp(dir / "p.hex"), ":010010000AE5\r\n:0F001100000000000000000000000000000000E0\r\n"
                                    ":010020000BD4\r\n:0100210000DE\r\n:00000001FF\r\n\x1A");
}

TEST_F(Convert, WarningsAndRangeErrors) {
    f::ObjectModule m;
    m.sections.push_back(section(0x100, {1, 2, 3, 4}));
    m.sections.push_back(section(0x102, {5, 6}));
    // This section runs from FEFEH to FF00H, one byte past the RAM; the warning names just the
    // part inside it, up to FEFFH.
    m.sections.push_back(section(0xFEFE, {7, 8, 9}, f::kSectionData));
    m.sections.push_back(section(0xFFFE, {7, 8, 9}));
    HexSettings s;
    s.fill = false;
    Converted c = run(m, small_device(), s);
    // The RAM warning is expected first although its section is third in the module, so the order
    // of the checks is tested too.
    EXPECT_EQ(c.console, "RAQ3V0 warning W4301: Can't initialize RAM area 'fefeh - feffh'\n"
                         "RAQ3V0 warning W4300: 0102H - 0103H overlapped\n"
                         "RAQ3V0 error E4201: Out of address range\n"
                         "RAQ3V0 error E4201: Out of address range\n");
    EXPECT_EQ(c.warnings, 2);
    // Beyond the device's limit and beyond format 0's: one section, two reports.
    EXPECT_EQ(c.errors, 2);
    // The output is still written.
    EXPECT_NE(slurp(dir / "p.hex").find(":02010200"), std::string::npos);
}

TEST_F(Convert, BankFilesAndSegments) {
    f::ObjectModule m;
    m.sections.push_back(section(0x0100, {1}));
    // Bits 8 to 11 of the flags hold the bank on this device, so 0x200 is bank 2.
    m.sections.push_back(section(0x28000, {2}, f::kSectionCode | 0x200));
    HexSettings s;
    s.fill = false;
    run(m, banked_device(), s); // format 0 becomes 1 on a banked device
    // The start record is expected in the main file only, a segment record in both files.
    EXPECT_EQ(slurp(dir / "p.hex"),
              ":0400000300000000F9\r\n:020000020000FC\r\n:0101000001FD\r\n:00000001FF\r\n\x1A");
    // Bank 2 at CPU address 28000H is written at 28000H - 2 * C000H = 10000H.
    EXPECT_EQ(slurp(dir / "p.H2"), ":020000021000EC\r\n:0100000002FD\r\n:00000001FF\r\n\x1A");
    // Bank 1 has no section, and without fill it gets no file.
    EXPECT_FALSE(std::ifstream(dir / "p.H1").good());
    s.cpu_addresses = true;
    s.format = HexFormat::S2;
    run(m, banked_device(), s);
    // With CPU addresses no offset is taken off, so 028000 is written: 05+02+80+00+02 = 89H, whose
    // complement is 76.
    EXPECT_EQ(slurp(dir / "p.H2"), "S2050280000276\r\nS804000000FB\r\n");
}

// Without banks, bits 8-11 of a section's flags hold the linker's memory space, not a bank:
// the section stays in the main file.
TEST_F(Convert, SpaceBitsWithoutBanksAreNoBank) {
    f::ObjectModule m;
    // Read as a bank, 0x300 would be bank 3 and would send the byte to p.H3.
    m.sections.push_back(section(0x0200, {0x5A}, f::kSectionCode | 0x300));
    HexSettings s;
    s.fill = false;
    run(m, small_device(), s);
    EXPECT_EQ(slurp(dir / "p.hex"), ":010200005AA3\r\n:00000001FF\r\n\x1A");
    EXPECT_FALSE(std::ifstream(dir / "p.H3").good());
}

TEST(Outputs, AbortRemovesWhatWasWrittenUnlessKept) {
    platform::testing::ScratchDir dir;
    for (bool keep : {false, true}) {
        std::FILE* null = std::fopen("/dev/null", "w");
        Reporter rep(null);
        OutputSet outs(rep, keep);
        std::fputs("done", outs.open(dir / "p.hex"));
        outs.commit(dir / "p.hex");
        std::fputs("partial", outs.open(dir / "p.H1"));
        // At this point p.hex is committed and p.H1 still open, so one abort covers both states.
        outs.abort();
        EXPECT_EQ(std::ifstream(dir / "p.hex").good(), keep);
        EXPECT_FALSE(std::ifstream(dir / "p.H1").good()); // the one being written always goes
        EXPECT_EQ(dir.listing(), keep ? "p.hex\n" : "");
        std::fclose(null);
        std::remove((dir / "p.hex").c_str());
    }
}

TEST(Outputs, EarlierFilesStayUntilTheRunEndsWell) {
    platform::testing::ScratchDir dir;
    for (bool ends_well : {false, true}) {
        // Stands for the result of an earlier run, which a failed run must leave as it was.
        std::ofstream(dir / "p.hex") << "old";
        std::FILE* null = std::fopen("/dev/null", "w");
        Reporter rep(null);
        OutputSet outs(rep, false);
        std::fputs("new", outs.open(dir / "p.hex"));
        outs.commit(dir / "p.hex");
        EXPECT_EQ(slurp(dir / "p.hex"), "old"); // completed, not yet in place
        // Left open without a commit, so the failing pass aborts in the middle of its second file.
        std::fputs("partial", outs.open(dir / "p.sym"));
        if (ends_well) {
            outs.commit(dir / "p.sym");
            outs.finish();
        } else {
            outs.abort();
        }
        EXPECT_EQ(slurp(dir / "p.hex"), ends_well ? "new" : "old");
        // The listing also shows that no temporary file is left behind in either case.
        EXPECT_EQ(dir.listing(), ends_well ? "p.hex\np.sym\n" : "p.hex\n");
        std::fclose(null);
        std::remove((dir / "p.hex").c_str());
        std::remove((dir / "p.sym").c_str());
    }
}

} // namespace
} // namespace q3v::objconv
