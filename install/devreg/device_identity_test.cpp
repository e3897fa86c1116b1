/*
 * Checks the header parser, the series lookup and the list text with headers built in memory and a
 * small settings file in a scratch directory. The series cases run through both the lookup and the
 * whole file read, so the two must agree on what counts as a device file.
 */
#include "install/devreg/device_identity.h"

#include <gtest/gtest.h>

#include "install/devreg/device_header_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

namespace q3v::install {
namespace {

using testing::device_bytes;
using testing::HeaderSpec;

// Code 0 has its word directly, -1 is sent on to section Sub, and 7 holds a bare "$" that leads
// nowhere.
constexpr const char* kSettings = "[Options]\r\nRegRoot=2\r\n"
                                  "[Series]\r\n0=Q3V0\r\n-1=$Sub\r\n7=$\r\n"
                                  "[Sub]\r\n00AB=SUBA\r\n8C4D=COMMON\r\n";

struct HeaderCase {
    const char* what;
    std::string bytes;
    HeaderCheck check;
};

// Each bad header differs from the good one in a single respect, so the expected result names the
// check that must catch it.
TEST(DeviceIdentity, HeaderChecks) {
    std::string good = device_bytes({});
    std::string lead = good;
    lead[0] = 0x1B;
    std::string banner = good;
    // The banner starts at offset 1, so its 30th character sits at offset 30.
    banner[30] ^= 1; // last banner character
    std::string byte23 = good;
    byte23[0x23] = 1;
    // 79 bytes is one short of a full header.
    const HeaderCase cases[] = {
        {"short file", good.substr(0, 79), HeaderCheck::Short},
        {"lead byte", lead, HeaderCheck::LeadByte},
        {"30th banner character", banner, HeaderCheck::Banner},
        {"byte 0x23", byte23, HeaderCheck::Byte23},
        {"device file", good, HeaderCheck::Ok},
    };
    for (const auto& c : cases) {
        CDeviceFileInfo info;
        auto span = std::span(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size());
        EXPECT_EQ(ParseDeviceHeader(span, info), c.check) << c.what;
    }
}

TEST(DeviceIdentity, FieldsAndNameToTheHeaderEnd) {
    // 28 characters fill 0x34 to 0x4F, so the parser has to stop at the field's end.
    std::string full(28, 'N'); // no NUL before 0x50
    CDeviceFileInfo info;
    std::string b = device_bytes({0x0A0B, 'C', -1, 0x00AB, full});
    ASSERT_EQ(ParseDeviceHeader(std::span(reinterpret_cast<const uint8_t*>(b.data()), b.size()), info),
              HeaderCheck::Ok);
    EXPECT_EQ(info.device_name, full);
    EXPECT_EQ(info.version_word, 0x0A0B);
    EXPECT_EQ(info.version_letter, 'C');
    EXPECT_EQ(info.series_code, -1);
    EXPECT_EQ(info.sub_code, 0x00AB);
}

struct SeriesCase {
    int8_t code;
    uint16_t sub;
    const char* word; // "" when the file counts as no device file
};

TEST(DeviceIdentity, SeriesTable) {
    platform::testing::ScratchDir dir;
    std::string ini = dir.write("devfilereg.ini", kSettings);
    // Sub-code 0x0AB0 looks for "0AB0", which section Sub lacks, while 0x00AB finds "00AB": the
    // leading zeros are part of the key.
    const SeriesCase cases[] = {
        {0, 0x8C4D, "Q3V0"},  {-1, 0x00AB, "SUBA"}, // "%04X" of the sub-code
        {-1, 0x8C4D, "COMMON"}, {-1, 0x0AB0, ""},   {5, 0, ""}, // unknown code
        {7, 0, ""},                                  // "$" names no section
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LookupSeriesWord(ini, c.code, c.sub), c.word) << int(c.code) << " " << c.sub;
        std::string file = dir.write("D.DEV", device_bytes({0x0100, 0, c.code, c.sub, "X"}));
        CDeviceFileInfo info;
        // An empty word must make the file read fail although the header itself is valid.
        EXPECT_EQ(ReadDeviceFileInfo(file, ini, info), *c.word != 0) << int(c.code);
        if (*c.word) {
            EXPECT_EQ(info.series_word, c.word);
        }
    }
    CDeviceFileInfo info;
    EXPECT_FALSE(ReadDeviceFileInfo(dir / "missing.dev", ini, info));
}

TEST(DeviceIdentity, ListVersionText) {
    EXPECT_EQ(ListVersionText(0x0102, 0), "V1.02 ");
    // The major part has no padding and the minor part has two digits: 0x0A0B gives "a" and "0b".
    EXPECT_EQ(ListVersionText(0x0A0B, 'A'), "Ea.0bA");
    EXPECT_EQ(ListVersionText(0x1000, 0), "V10.00 ");
}

} // namespace
} // namespace q3v::install
