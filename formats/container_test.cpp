#include "formats/container.h"

#include <gtest/gtest.h>

namespace q3v::formats {
namespace {

ContainerHeader sample_header() {
    ContainerHeader h;
    h.file_version = 0x0110;
    h.chip_code = 0x2A12;
    h.isa_selector = 3;
    h.device_name = "Q3V0A12";
    h.chip_name = "Q3V0A12";
    return h;
}

std::vector<uint8_t> sample_file(ContainerKind kind = ContainerKind::Device) {
    std::vector<ContainerSection> s(2);
    s[0].tag = make_tag("MI");
    s[0].count = 2;
    s[0].records.assign(32, 0xAB);
    s[1].tag = make_tag("XY");
    s[1].count = 1;
    s[1].records.assign(5, 0xCD);
    return build_container(sample_header(), kind, s);
}

void put16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
    f[at] = uint8_t(v);
    f[at + 1] = uint8_t(v >> 8);
}
void put32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
    put16(f, at, uint16_t(v));
    put16(f, at + 2, uint16_t(v >> 16));
}

constexpr uint32_t kAll = kCheckLead | kCheckBanner | kCheckZero | kCheckFormatMajor2 |
                          kCheckFormatAtLeast2 | kCheckMagic;

TEST(Container, BuildsTheLayoutAndReadsItBack) {
    auto f = sample_file();
    ASSERT_EQ(f.size(), 80u + 2 * 12 + 32 + 5);
    EXPECT_EQ(f[0], 0x1A);
    EXPECT_EQ(std::string(f.begin() + 1, f.begin() + 31), kContainerBanner);
    EXPECT_EQ(f[0x2C] | f[0x2D] << 8, 0x1148);
    EXPECT_EQ(f[0x4C], 2); // device count at 4CH
    EXPECT_EQ(f[0x2A], 0); // letter

    Container c;
    ASSERT_EQ(open_container(f, ContainerKind::Device, kAll, c), ContainerFault::None);
    EXPECT_EQ(c.header.file_version, 0x0110);
    EXPECT_EQ(c.header.chip_code, 0x2A12);
    EXPECT_EQ(c.header.common_code, kCommonChipCode);
    EXPECT_EQ(c.header.isa_selector, 3);
    EXPECT_EQ(c.header.device_name, "Q3V0A12");
    EXPECT_EQ(c.header.chip_name, "Q3V0A12");
    ASSERT_EQ(c.directory.size(), 2u);
    EXPECT_TRUE(c.directory[0].is("MI"));
    EXPECT_EQ(c.directory[0].offset, 80u + 24);
    EXPECT_EQ(c.directory[1].offset, 80u + 24 + 32);
    std::span<const uint8_t> recs;
    ASSERT_EQ(c.records(c.directory[1], 5, recs), ContainerFault::None);
    EXPECT_EQ(recs.size(), 5u);
    EXPECT_EQ(recs[4], 0xCD);
    EXPECT_EQ(c.first("XY"), &c.directory[1]);
    EXPECT_EQ(c.last("ZZ"), nullptr);
}

TEST(Container, InstructionSetFileKeepsItsCountAt2A) {
    auto f = sample_file(ContainerKind::InstructionSet);
    EXPECT_EQ(f[0x2A], 2);
    EXPECT_EQ(f[0x4C], 0);
    Container c;
    ASSERT_EQ(open_container(f, ContainerKind::InstructionSet, kAll, c), ContainerFault::None);
    EXPECT_EQ(c.directory.size(), 2u);
    // Read as a device file it has no directory.
    ASSERT_EQ(open_container(f, ContainerKind::Device, kAll, c), ContainerFault::None);
    EXPECT_TRUE(c.directory.empty());
}

TEST(Container, VersionText) {
    ContainerHeader h;
    h.file_version = 0x0105;
    EXPECT_EQ(version_text(h), "V1.05");
    h.file_version = 0x1A0B;
    h.version_letter = 'C';
    EXPECT_EQ(version_text(h), "E1a.0bC");
}

TEST(Container, HeaderFaultsAreReportedByCheck) {
    struct Case {
        const char* what;
        void (*mutate)(std::vector<uint8_t>&);
        uint32_t checks;
        ContainerFault want;
    };
    const Case cases[] = {
        {"lead byte", [](auto& f) { f[0] = 0x1B; }, kCheckLead, ContainerFault::LeadByte},
        {"lead byte unchecked", [](auto& f) { f[0] = 0x1B; }, kCheckBanner, ContainerFault::None},
        {"banner first", [](auto& f) { f[1] = 'X'; }, kCheckBanner, ContainerFault::Banner},
        {"banner last", [](auto& f) { f[30] = 'X'; }, kCheckBanner, ContainerFault::Banner},
        {"byte after banner not compared", [](auto& f) { f[31] = 'X'; }, kAll,
         ContainerFault::None},
        {"zero byte", [](auto& f) { f[0x24] = 1; }, kCheckZero, ContainerFault::ZeroByte},
        {"format 0300", [](auto& f) { put16(f, 0x26, 0x0300); }, kCheckFormatMajor2,
         ContainerFault::FormatVersion},
        {"format 0300 at least 2", [](auto& f) { put16(f, 0x26, 0x0300); }, kCheckFormatAtLeast2,
         ContainerFault::None},
        {"format 01FF", [](auto& f) { put16(f, 0x26, 0x01FF); }, kCheckFormatAtLeast2,
         ContainerFault::FormatVersion},
        {"format 02FF", [](auto& f) { put16(f, 0x26, 0x02FF); }, kAll, ContainerFault::None},
        {"magic", [](auto& f) { put16(f, 0x2C, 0x1178); }, kCheckMagic, ContainerFault::Magic},
        {"magic unchecked", [](auto& f) { put16(f, 0x2C, 0); }, kCheckLead | kCheckZero,
         ContainerFault::None},
    };
    for (const auto& c : cases) {
        auto f = sample_file();
        c.mutate(f);
        Container out;
        EXPECT_EQ(open_container(f, ContainerKind::Device, c.checks, out), c.want) << c.what;
    }
}

TEST(Container, TruncatedAndCorruptFilesAreFaultsNotCrashes) {
    auto good = sample_file();
    Container c;
    // Every cut of the file: the header, the directory or the records go missing.
    for (size_t n = 0; n < good.size(); ++n) {
        std::span<const uint8_t> cut(good.data(), n);
        ContainerFault f = open_container(cut, ContainerKind::Device, kAll, c);
        if (n < 80) {
            EXPECT_EQ(f, ContainerFault::ShortHeader) << n;
            continue;
        }
        if (n < 80 + 24) {
            EXPECT_EQ(f, ContainerFault::DirectoryPastEnd) << n;
            continue;
        }
        ASSERT_EQ(f, ContainerFault::None) << n;
        std::span<const uint8_t> recs;
        bool fits = c.records(c.directory[0], 16, recs) == ContainerFault::None &&
                    c.records(c.directory[1], 5, recs) == ContainerFault::None;
        EXPECT_EQ(fits, n == good.size()) << n;
    }

    // A directory count that cannot fit.
    auto f = good;
    put16(f, 0x4C, 0xFFFF);
    EXPECT_EQ(open_container(f, ContainerKind::Device, kAll, c), ContainerFault::DirectoryPastEnd);

    // Offsets and counts near the top of their ranges must not wrap.
    std::span<const uint8_t> recs;
    f = good;
    put32(f, 80 + 4, 0xFFFFFFFF);
    ASSERT_EQ(open_container(f, ContainerKind::Device, kAll, c), ContainerFault::None);
    EXPECT_EQ(c.records(c.directory[0], 16, recs), ContainerFault::RecordsPastEnd);
    f = good;
    put32(f, 80 + 4, 0xFFFFFFF0);
    put16(f, 80 + 2, 0xFFFF);
    ASSERT_EQ(open_container(f, ContainerKind::Device, kAll, c), ContainerFault::None);
    EXPECT_EQ(c.records(c.directory[0], 80, recs), ContainerFault::RecordsPastEnd);
    f = good;
    put32(f, 80 + 4, uint32_t(f.size())); // at the very end: fits only when empty
    put16(f, 80 + 2, 0);
    ASSERT_EQ(open_container(f, ContainerKind::Device, kAll, c), ContainerFault::None);
    EXPECT_EQ(c.records(c.directory[0], 16, recs), ContainerFault::None);
    EXPECT_TRUE(recs.empty());
}

TEST(Container, LongTextsAreCutToTheirFields) {
    ContainerHeader h = sample_header();
    h.device_name = "A_DEVICE_NAME_OF_20C";
    h.chip_name = "CHIPNAME9";
    auto f = build_container(h, ContainerKind::Device, {});
    Container c;
    ASSERT_EQ(open_container(f, ContainerKind::Device, kAll, c), ContainerFault::None);
    EXPECT_EQ(c.header.device_name, "A_DEVICE_NAME_O"); // 15 characters and its NUL
    EXPECT_EQ(c.header.chip_name, "CHIPNAME");
}

} // namespace
} // namespace q3v::formats
