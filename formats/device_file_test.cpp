/*
 * Checks that device files survive being written and read back, and that the tools each accept or
 * refuse a file as their own checks demand. A DeviceFile, filled by hand or parsed from a text
 * description, goes through build_device_file into bytes; a test may then patch those bytes before
 * parse_device_file reads them with one tool's spec. Faults are compared as the message codes that
 * device_fault_code gives. The patches rely on a fixed layout: an 80-byte header, then 12-byte
 * directory entries with the count at byte 2, then the records.
 */
#include "formats/device_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "formats/device_description.h"
#include "formats/dump.h"

namespace q3v::formats {
namespace {

std::string source_root() {
    return Q3V_SOURCE_DIR;
}

// The checks here are non-fatal, as a gtest ASSERT cannot be used in a function that returns a
// value. After a parse error the device is still returned, and the calling test runs on with
// whatever was filled in.
DeviceFile sample(const std::string& chip) {
    std::ifstream in(source_root() + "/data/devices/" + chip + ".dev", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    DeviceFile d;
    std::vector<DescriptionError> errors;
    EXPECT_TRUE(parse_device_description(ss.str(), d, errors)) << chip;
    for (const auto& e : errors)
        ADD_FAILURE() << chip << "(" << e.line << "): " << e.text;
    return d;
}

const char* const kSamples[] = {"q3v0a12", "q3v0b48", "q3v0c32"};
// The order is that of the `codes` columns in EachToolRefusesWhatItChecks, where one index picks
// both the tool and its expected code. Moving a tool here means moving its column in each row.
const DeviceTool kTools[] = {DeviceTool::Driver,    DeviceTool::Assembler,
                             DeviceTool::Linker,    DeviceTool::Preprocessor,
                             DeviceTool::Librarian, DeviceTool::Converter};

// Stores the low byte first: put16(f, 0x26, 0x0300) writes 00H at 26H and 03H at 27H. Both
// positions must already lie inside the vector, since nothing is grown or checked.
void put16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
    f[at] = uint8_t(v);
    f[at + 1] = uint8_t(v >> 8);
}

// A device with every record kind and every field set to a distinct value.
DeviceFile full_device() {
    DeviceFile d;
    d.header.file_version = 0x0203;
    d.header.version_letter = 'B';
    d.header.chip_code = 0x1234;
    d.header.common_code = 0x8C4D;
    d.header.isa_selector = 7;
    d.header.device_name = "FULLDEVICE";
    d.header.chip_name = "FULL01";
    // Kind 8016H is saddr_low (22, 16H) with the flag bit set, so the raw field and kind_value()
    // differ.
    d.memory = {{0x1, 0x2FFFF, 0x8016, 0x0, 0x55667788}, {0xFE20, 0xFF1F, 24, 0, 0}};
    SfrName s;
    s.name = "ABCDEFGHIJKLMNO";
    s.bit_number = 0x11;
    s.flags = 0x40;
    s.reserved1 = 0x2233;
    s.access_kind = kSfrWord;
    s.address = 0xFF12;
    s.reserved2 = 0x4455;
    // E4H is 11 10 01 00 in bits: selector 1 has no right, 2 read, 4 write and 8 both, so each
    // two-bit value occurs once.
    s.rights = 0xE4;
    s.rights16 = 0x02;
    s.bit_rights_lo = 0x89ABCDEF;
    s.bit_rights_hi = 0x01234567;
    s.reserved3 = 0xDEADBEEF;
    d.sfrs = {s};
    d.values = {{"SECURITY_ID", {0x85, 0xFF80, 0, 0}}, {"OTHER", {1, 2, 3, 4}}};
    d.banks = {{0x8000, 0xBFFF, 0x103, 0xAFFF}};
    OptionBytesRecord g;
    g.head = 1;
    // Option byte 0 is 7EH and option byte 1 FFH, both flagged as defined. In the next word byte 2
    // is 00H and undefined, byte 3 is 85H and defined.
    g.bytes01 = 0x0101FF7E;
    g.bytes23 = 0x01008500;
    g.byte4 = 0x00010004;
    g.tail[0] = 9;
    g.tail[63] = 10;
    d.option_bytes = {g};
    DebugRecord e;
    e.bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    d.debug = {e};
    return d;
}

TEST(DeviceFile, RoundTripKeepsEveryField) {
    DeviceFile d = full_device();
    auto bytes = build_device_file(d);
    DeviceFile r;
    ASSERT_TRUE(parse_device_file(bytes, device_read_spec(DeviceTool::Dump), r).ok());

    const auto& a = d.header;
    const auto& b = r.header;
    EXPECT_EQ(b.lead, 0x1A);
    EXPECT_EQ(b.banner, a.banner);
    EXPECT_EQ(b.zero, 0);
    EXPECT_EQ(b.format_version, 0x0200);
    EXPECT_EQ(b.file_version, a.file_version);
    EXPECT_EQ(b.version_letter, a.version_letter);
    EXPECT_EQ(b.magic, 0x1148);
    EXPECT_EQ(b.chip_code, a.chip_code);
    EXPECT_EQ(b.common_code, a.common_code);
    EXPECT_EQ(b.isa_selector, a.isa_selector);
    EXPECT_EQ(b.device_name, a.device_name);
    EXPECT_EQ(b.chip_name, a.chip_name);
    EXPECT_EQ(b.directory_count, 6);
    EXPECT_EQ(r.version_text(), "E2.03B");

    ASSERT_EQ(r.memory.size(), d.memory.size());
    for (size_t i = 0; i < d.memory.size(); ++i) {
        EXPECT_EQ(r.memory[i].low, d.memory[i].low);
        EXPECT_EQ(r.memory[i].high, d.memory[i].high);
        EXPECT_EQ(r.memory[i].kind, d.memory[i].kind);
        EXPECT_EQ(r.memory[i].kind_high, d.memory[i].kind_high);
        EXPECT_EQ(r.memory[i].reserved, d.memory[i].reserved);
    }
    EXPECT_EQ(r.memory[0].kind_value(), 0x16);

    ASSERT_EQ(r.sfrs.size(), 1u);
    const SfrName &x = d.sfrs[0], &y = r.sfrs[0];
    EXPECT_EQ(y.name, x.name);
    EXPECT_EQ(y.bit_number, x.bit_number);
    EXPECT_EQ(y.flags, x.flags);
    EXPECT_EQ(y.reserved1, x.reserved1);
    EXPECT_EQ(y.access_kind, x.access_kind);
    EXPECT_EQ(y.address, x.address);
    EXPECT_EQ(y.reserved2, x.reserved2);
    EXPECT_EQ(y.rights, x.rights);
    EXPECT_EQ(y.rights16, x.rights16);
    EXPECT_EQ(y.bit_rights_lo, x.bit_rights_lo);
    EXPECT_EQ(y.bit_rights_hi, x.bit_rights_hi);
    EXPECT_EQ(y.reserved3, x.reserved3);
    EXPECT_TRUE(y.debugger_reserved());

    ASSERT_EQ(r.values.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.values[i].name, d.values[i].name);
        EXPECT_EQ(r.values[i].words, d.values[i].words);
    }
    EXPECT_TRUE(r.has_security_id()); // high byte of the second word is not compared
    // False although a CG record is present: the switches are looked up among the VN values, and
    // these hold just SECURITY_ID and OTHER.
    EXPECT_FALSE(r.has_option_bytes());

    ASSERT_EQ(r.banks.size(), 1u);
    EXPECT_EQ(r.banks[0].window_start, 0x8000u);
    EXPECT_EQ(r.banks[0].window_end, 0xBFFFu);
    EXPECT_EQ(r.banks[0].count_word, 0x103u);
    EXPECT_EQ(r.banks[0].n(), 3u);
    EXPECT_EQ(r.banks[0].bank_count(), 4u);
    EXPECT_EQ(r.banks[0].last_end, 0xAFFFu);

    ASSERT_EQ(r.option_bytes.size(), 1u);
    EXPECT_EQ(r.option_bytes[0].head, 1u);
    EXPECT_EQ(r.option_bytes[0].bytes01, 0x0101FF7Eu);
    EXPECT_EQ(r.option_bytes[0].bytes23, 0x01008500u);
    EXPECT_EQ(r.option_bytes[0].byte4, 0x00010004u);
    EXPECT_EQ(r.option_bytes[0].tail, d.option_bytes[0].tail);

    ASSERT_EQ(r.debug.size(), 1u);
    EXPECT_EQ(r.debug[0].bytes, d.debug[0].bytes);
    EXPECT_FALSE(r.debug[0].on_chip_debug()); // byte 1 is 2: bit 0 clear

    // Written again, the bytes are the same.
    EXPECT_EQ(build_device_file(r), bytes);
}

TEST(DeviceFile, RecordOffsetsMatchTheLayout) {
    DeviceFile d = full_device();
    auto f = build_device_file(d);
    // First SN record follows the 2 MI records behind the 6-entry directory.
    size_t sn = 80 + 6 * 12 + 2 * 16;
    // The offset works out as 80 + 72 + 32 = 184; the name takes bytes 184 to 198 and its NUL byte
    // 199.
    EXPECT_EQ(std::string(f.begin() + long(sn), f.begin() + long(sn) + 15), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(f[sn + 15], 0);
    EXPECT_EQ(f[sn + 0x11], 0x40);                       // flags
    EXPECT_EQ(f[sn + 0x14], kSfrWord);                   // access kind ("size byte")
    EXPECT_EQ(f[sn + 0x16] | f[sn + 0x17] << 8, 0xFF12); // address
    EXPECT_EQ(f[sn + 0x1A] | f[sn + 0x1B] << 8, 0x02E4); // 16-bit access rights
    EXPECT_EQ(f[sn + 28], 0xEF);                         // rights of bits 0-7
}

TEST(DeviceFile, SamplesAreAcceptedByEveryTool) {
    for (const char* chip : kSamples) {
        DeviceFile d = sample(chip);
        auto bytes = build_device_file(d);
        for (DeviceTool t : kTools) {
            DeviceFile r;
            auto res = parse_device_file(bytes, device_read_spec(t), r, d.header.chip_name);
            EXPECT_TRUE(res.ok()) << chip << " tool " << int(t) << ": " << describe(res);
        }
        // What the family's tools rely on.
        DeviceFile r;
        ASSERT_TRUE(parse_device_file(bytes, device_read_spec(DeviceTool::Dump), r).ok());
        EXPECT_EQ(r.header.format_version >> 8, 2);
        EXPECT_NE(r.header.chip_code, kCommonChipCode) << chip;
        EXPECT_FALSE(r.values.empty());
        const MemoryInfo *lo = nullptr, *hi = nullptr, *callf = nullptr;
        for (const auto& m : r.memory) {
            if (m.kind_value() == mi::saddr_low) lo = &m;
            if (m.kind_value() == mi::saddr_high) hi = &m;
            if (m.kind_value() == mi::callf) callf = &m;
        }
        ASSERT_TRUE(lo && hi && callf) << chip;
        // Both records carry the whole short direct area, FE20H to FF1FH or 256 bytes, so its
        // start and end can be taken from either.
        EXPECT_EQ(lo->low, hi->low);
        EXPECT_EQ(lo->high, hi->high);
        EXPECT_EQ(hi->low, 0xFE20u);
        EXPECT_EQ(hi->high, 0xFF1Fu);
        EXPECT_EQ(callf->low, 0x0800u);
    }
    DeviceFile b = sample("q3v0b48");
    ASSERT_NE(b.bank(), nullptr);
    EXPECT_EQ(b.bank()->bank_count(), 2u);
    DeviceFile c = sample("q3v0c32");
    EXPECT_TRUE(c.has_security_id());
    EXPECT_TRUE(c.has_option_bytes());
    EXPECT_FALSE(sample("q3v0a12").has_security_id());
}

// Each tool's checks on one corrupted sample; "" means the tool accepts it.
TEST(DeviceFile, EachToolRefusesWhatItChecks) {
    // A mutation gets the device and the bytes already built from it. It either patches the bytes
    // directly, or changes the device and builds the bytes again. The lambdas capture nothing,
    // which lets them convert to plain function pointers.
    struct Case {
        const char* what;
        void (*mutate)(DeviceFile&, std::vector<uint8_t>&);
        // driver, assembler, linker, preprocessor, librarian, converter
        const char* codes[6];
    };
    // Each row holds one kind of damage. Two cut sizes sit one byte under a limit: 79 bytes for
    // the 80-byte header, and 115 for three directory entries ending at 116. A count of 4000H asks
    // for 256 KiB of MI records or 640 KiB of SN records, which runs past the end of the sample.
    const Case cases[] = {
        {"lead byte",
         [](DeviceFile&, auto& f) { f[0] = 0; },
         {"", "F2906", "F3901", "F1101", "", "F4902"}},
        {"banner",
         [](DeviceFile&, auto& f) { f[12] ^= 0x20; },
         {"", "F2906", "F3901", "F1101", "", "F4902"}},
        {"byte 24H",
         [](DeviceFile&, auto& f) { f[0x24] = 1; },
         {"F0018", "F2906", "F3901", "F1101", "E5103", "F4902"}},
        {"format 0300H",
         [](DeviceFile&, auto& f) { put16(f, 0x26, 0x0300); },
         {"", "", "F3901", "", "", ""}},
        {"format 0100H",
         [](DeviceFile&, auto& f) { put16(f, 0x26, 0x0100); },
         {"", "", "F3901", "F1101", "", ""}},
        {"magic",
         [](DeviceFile&, auto& f) { put16(f, 0x2C, 0x1149); },
         {"", "", "F3901", "F1101", "", ""}},
        {"chip name",
         [](DeviceFile&, auto& f) { f[0x44 + 6] = 'X'; },
         {"", "", "", "F1101", "", ""}},
        {"short header",
         [](DeviceFile&, auto& f) { f.resize(79); },
         {"F0923", "F2906", "F3901", "F1101", "E5103", "F4902"}},
        {"directory cut",
         [](DeviceFile&, auto& f) { f.resize(80 + 12 * 3 - 1); },
         {"F0923", "F2906", "F3901", "F1101", "E5103", "F4902"}},
        {"MI records past the end",
         [](DeviceFile&, auto& f) { put16(f, 80 + 2, 0x4000); },
         {"", "F2906", "F3901", "F1101", "E5103", "F4902"}},
        {"SN records past the end",
         [](DeviceFile&, auto& f) { put16(f, 80 + 12 + 2, 0x4000); },
         {"", "F2906", "", "F1101", "", ""}},
        {"no VN entry",
         [](DeviceFile& d, auto& f) {
             // The file is built again instead of patched, since the directory and the record
             // offsets change with it. Among the six tools the linker alone refuses a file without
             // VN values, or without MI records in the next row.
             d.values.clear();
             f = build_device_file(d);
         },
         {"", "", "F3901", "", "", ""}},
        {"no MI entry",
         [](DeviceFile& d, auto& f) {
             d.memory.clear();
             f = build_device_file(d);
         },
         {"", "", "F3901", "", "", ""}},
        {"17 banks",
         [](DeviceFile& d, auto& f) {
             // A low byte of 16 declares 17 banks, one over kMaxBanks; the next row stores 15,
             // which is exactly 16 banks and still accepted.
             d.banks[0].count_word = 16;
             f = build_device_file(d);
         },
         {"", "C2921", "", "", "", ""}},
        {"16 banks",
         [](DeviceFile& d, auto& f) {
             d.banks[0].count_word = 15;
             f = build_device_file(d);
         },
         {"", "", "", "", "", ""}},
    };
    DeviceFile base = sample("q3v0b48");
    for (const auto& c : cases) {
        DeviceFile d = base;
        auto f = build_device_file(d);
        c.mutate(d, f);
        for (size_t t = 0; t < 6; ++t) {
            DeviceFile r;
            auto res = parse_device_file(f, device_read_spec(kTools[t]), r, "q3v0b48");
            // The code is a string_view, so this compares text and not addresses; an empty
            // expected code means no fault.
            EXPECT_EQ(device_fault_code(kTools[t], res), c.codes[t])
                << c.what << ", tool " << t << ": " << describe(res);
        }
    }
}

TEST(DeviceFile, LinkerTakesTheLastEntryOfATagAssemblerAll) {
    DeviceFile d = full_device();
    // VN is listed because the linker refuses a file without it. The tags left out of `order` get
    // no entry, which puts the second MI entry third in the directory.
    d.order = {make_tag("MI"), make_tag("VN"), make_tag("MI")};
    // Both MI entries point at the same records here; the counts tell them apart.
    auto f = build_device_file(d);
    put16(f, 80 + 24 + 2, 1); // last MI entry: one record
    DeviceFile lk, as;
    ASSERT_TRUE(parse_device_file(f, device_read_spec(DeviceTool::Linker), lk).ok());
    ASSERT_TRUE(parse_device_file(f, device_read_spec(DeviceTool::Assembler), as).ok());
    // The last entry alone gives 1 record and both together 2 + 1 = 3; a reader that took the
    // first entry would show 2.
    EXPECT_EQ(lk.memory.size(), 1u);
    EXPECT_EQ(as.memory.size(), 3u);
}

TEST(DeviceFile, ChipNameComparedWithoutCase) {
    auto f = build_device_file(sample("q3v0a12"));
    DeviceFile r;
    const auto& spec = device_read_spec(DeviceTool::Preprocessor);
    EXPECT_TRUE(parse_device_file(f, spec, r, "q3v0a12").ok());
    EXPECT_TRUE(parse_device_file(f, spec, r, "Q3V0A12").ok());
    EXPECT_EQ(parse_device_file(f, spec, r, "q3v0a1").fault, DeviceFault::ChipName);
    EXPECT_EQ(parse_device_file(f, spec, r, "q3v0a123").fault, DeviceFault::ChipName);
}

TEST(DeviceFile, OtherTagsAreKeptAsEntries) {
    DeviceFile d = full_device();
    auto f = build_device_file(d);
    f[80 + 12 * 5] = 'Z'; // EV becomes ZV
    DeviceFile r;
    ASSERT_TRUE(parse_device_file(f, device_read_spec(DeviceTool::Dump), r).ok());
    EXPECT_TRUE(r.debug.empty());
    ASSERT_EQ(r.others.size(), 1u);
    EXPECT_EQ(tag_text(r.others[0].tag), "ZV");
    EXPECT_EQ(r.others[0].count, 1);
}

TEST(DeviceFile, LoadFromFile) {
    std::string dir = ::testing::TempDir();
    std::string path = dir + "/dq3v0c32.q3v";
    auto bytes = build_device_file(sample("q3v0c32"));
    {
        // The inner block closes the stream, and with that flushes it, before the file is read
        // back.
        std::ofstream o(path, std::ios::binary);
        o.write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
    DeviceFile r;
    EXPECT_TRUE(load_device_file(path, device_read_spec(DeviceTool::Linker), r).ok());
    EXPECT_EQ(r.header.chip_name, "Q3V0C32");
    EXPECT_EQ(load_device_file(dir + "/none.q3v", device_read_spec(DeviceTool::Linker), r).fault,
              DeviceFault::NotFound);
    // A directory can be opened but is no regular file, hence ReadError and not NotFound.
    EXPECT_EQ(load_device_file(dir, device_read_spec(DeviceTool::Linker), r).fault,
              DeviceFault::ReadError);
    std::remove(path.c_str());
}

// Damaged files of every kind: every reader and the dump give a result, never a crash.
TEST(DeviceFile, RandomDamageIsAFaultOrAFile) {
    auto good = build_device_file(sample("q3v0c32"));
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; ++round) {
        auto f = good;
        int edits = 1 + int(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            // Bias the edits to the header and the directory, where the counts and offsets are.
            size_t at =
                rng() % 2 ? rng() % std::min<size_t>(f.size(), 80 + 5 * 12) : rng() % f.size();
            f[at] = uint8_t(rng());
        }
        if (rng() % 4 == 0) f.resize(rng() % f.size());
        for (DeviceTool t : kTools) {
            DeviceFile r;
            auto res = parse_device_file(f, device_read_spec(t), r, "Q3V0C32");
            // An edit may write the value that was there or touch a byte no check covers, so
            // acceptance is a valid outcome. What must hold for each tool is that a code is given
            // exactly when there is a fault.
            if (res.ok()) {
                EXPECT_TRUE(device_fault_code(t, res).empty());
            } else {
                EXPECT_FALSE(device_fault_code(t, res).empty());
            }
        }
        std::ostringstream out;
        std::string err;
        bool ok = dump_device(f, out, err);
        // A failed dump must leave an error text and no partial output, a good one output and no
        // error text.
        EXPECT_EQ(ok, err.empty());
        EXPECT_EQ(ok, !out.str().empty());
    }
}

TEST(DeviceFile, FileName) {
    EXPECT_EQ(device_file_name("ABC"), "dabc.q3v");
    EXPECT_EQ(device_file_name("Q3V0A12"), "dq3v0a12.q3v");
}

} // namespace
} // namespace q3v::formats

namespace q3v::formats {
namespace {

// The front end takes entries until both of its tags have been seen; for each tag the last
// one before that point counts.
TEST(DeviceFileFrontEnd, LastEntryBeforeBothTagsAreSeen) {
    auto sfr = [](const char* name) {
        SfrName s;
        s.name = name;
        return s;
    };
    auto vn = [](const char* name, uint16_t off) {
        NamedValue v;
        v.name = name;
        v.words[0] = off;
        return v;
    };
    struct Case {
        std::vector<const char*> order; // tags in directory order
        std::vector<std::string> sfr_names, value_names;
    };
    // Each "SN" entry holds one register named after its index, each "VN" one value.
    const Case cases[] = {
        {{"SN", "SN", "VN", "SN"}, {"R1"}, {"V2"}},
        {{"VN", "SN", "VN"}, {"R1"}, {"V0"}},
        {{"SN", "MI", "SN"}, {"R2"}, {}},
        {{"VN", "VN", "SN", "SN"}, {"R2"}, {"V1"}},
    };
    // In the first row entries 0 and 1 are SN, and VN at 2 completes the pair, so R1 and V2 count
    // and entry 3 is ignored. The third row has no VN, so the search runs to the end and takes R2;
    // the missing tag is no fault for this tool.
    for (const Case& c : cases) {
        std::vector<ContainerSection> secs;
        for (size_t i = 0; i < c.order.size(); ++i) {
            ContainerSection s;
            s.tag = Tag{c.order[i][0], c.order[i][1]};
            s.count = 1;
            // build_device_file points repeated tags at the same records, so each entry is made in
            // a device of its own and its records are then gathered into one container.
            DeviceFile one;
            std::string n = std::to_string(i);
            if (s.tag == make_tag("SN")) one.sfrs.push_back(sfr(("R" + n).c_str()));
            if (s.tag == make_tag("VN")) one.values.push_back(vn(("V" + n).c_str(), 1));
            if (s.tag == make_tag("MI")) one.memory.push_back(MemoryInfo{});
            one.order = {s.tag};
            auto bytes = build_device_file(one);
            Container k;
            ASSERT_EQ(open_container(bytes, ContainerKind::Device, 0, k), ContainerFault::None);
            // A span owns nothing, so the records are copied into `s` before `bytes` goes out of
            // scope at the end of the pass.
            std::span<const uint8_t> recs;
            ASSERT_EQ(k.records(k.directory[0],
                                s.tag == make_tag("SN")   ? kSnRecordSize
                                : s.tag == make_tag("VN") ? kVnRecordSize
                                                          : kMiRecordSize,
                                recs),
                      ContainerFault::None);
            s.records.assign(recs.begin(), recs.end());
            secs.push_back(s);
        }
        ContainerHeader h;
        auto file = build_container(h, ContainerKind::Device, secs);
        DeviceFile out;
        auto r = parse_device_file(file, device_read_spec(DeviceTool::FrontEnd), out);
        ASSERT_TRUE(r.ok()) << describe(r);
        std::vector<std::string> names, values;
        for (auto& s : out.sfrs)
            names.push_back(s.name);
        for (auto& v : out.values)
            values.push_back(v.name);
        EXPECT_EQ(names, c.sfr_names) << c.order.size();
        EXPECT_EQ(values, c.value_names) << c.order.size();
        // Each entry holds one record, so entries taken equal records read: 2 for the first row,
        // though its directory has 4.
        EXPECT_EQ(out.taken.size(), c.sfr_names.size() + c.value_names.size());
    }
}

} // namespace
} // namespace q3v::formats
