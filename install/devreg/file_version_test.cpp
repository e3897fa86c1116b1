/*
 * Checks the version texts and the ordering of two versions, using byte strings and made-up
 * modification times instead of files. Dated versions are formatted in local time, so the fixture
 * pins the time zone to UTC and restores it afterwards.
 */
#include "install/devreg/file_version.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "install/devreg/device_header_for_tests.h"

namespace q3v::install {
namespace {

using testing::device_bytes;

// Only the modification time of the status matters to the reader; the rest stays zero.
FileVersionInfo version_of(const std::string& bytes, time_t mtime = 0) {
    struct stat st{};
    st.st_mtime = mtime;
    FileVersionInfo info;
    ReadFileVersion(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), st,
                    info);
    return info;
}

FileVersionInfo dev(uint16_t word, uint8_t letter) {
    return version_of(device_bytes({word, letter}));
}

// TZ belongs to the whole process, so the old value is kept together with whether it was set at
// all: an empty TZ and a missing one are restored differently.
class FileVersion : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? tz : "";
        had_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        // The C library takes up the changed variable here; TearDown needs the same call after it
        // restores the value.
        tzset();
    }
    void TearDown() override {
        if (had_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved_;
    bool had_ = false;
};

TEST_F(FileVersion, Texts) {
    struct Case {
        std::string bytes;
        time_t mtime;
        int device;
        const char* text;
    };
    std::string header = device_bytes({0x0A0B, 'A'});
    std::string banner29 = header;
    banner29[30] = '?'; // the 30th banner character is not compared
    // 0x2A bytes end just before the letter, one fewer than the reader needs, so that header falls
    // back to its date: 86400 seconds is one day after the epoch.
    const Case cases[] = {
        {device_bytes({0x0102, 0}), 0, 1, "V1.02 "},
        {header, 0, 1, "EA.0BA"}, // upper-case hexadecimal
        {banner29, 0, 1, "EA.0BA"},
        {header.substr(0, 0x2A), 86400, 0, "1970-01-02 00:00:00"}, // no letter byte: a plain file
        {"plain text", 1798441200, 0, "2026-12-28 07:00:00"},
    };
    for (const auto& c : cases) {
        FileVersionInfo v = version_of(c.bytes, c.mtime);
        EXPECT_EQ(v.device, c.device) << c.text;
        EXPECT_EQ(v.version_text, c.text);
    }
}

TEST_F(FileVersion, IsNewerVersion) {
    struct Case {
        const char* what;
        FileVersionInfo a, b;
        bool newer;
    };
    // The dated cases compare texts: 2000 seconds gives 00:33:20 and 1000 gives 00:16:40 on the
    // same day. Files "x" and "y" with one time are equal, since the contents play no part. Even
    // V0.01 beats a date in 2026, because 'V' sorts above '2'.
    const Case cases[] = {
        {"V1.02 / V1.02", dev(0x0102, 0), dev(0x0102, 0), false},
        {"V1.03 / V1.02", dev(0x0103, 0), dev(0x0102, 0), true},
        {"V1.02 / V2.00", dev(0x0102, 0), dev(0x0200, 0), false},
        {"V1.02 / E1.02A", dev(0x0102, 0), dev(0x0102, 'A'), true},
        {"E1.02A / V1.02 (a letter on one side)", dev(0x0102, 'A'), dev(0x0102, 0), true},
        {"E1.02B / E1.02A", dev(0x0102, 'B'), dev(0x0102, 'A'), true},
        {"E1.02A / E1.02B", dev(0x0102, 'A'), dev(0x0102, 'B'), false},
        {"E1.02B / E1.03A", dev(0x0102, 'B'), dev(0x0103, 'A'), false},
        {"later date", version_of("x", 2000), version_of("x", 1000), true},
        {"earlier date", version_of("x", 1000), version_of("x", 2000), false},
        {"same date", version_of("x", 1000), version_of("y", 1000), false},
        {"device against date", dev(0x0001, 0), version_of("x", 1798441200), true},
        {"date against device", version_of("x", 1798441200), dev(0x0001, 0), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewerVersion(c.a, c.b), c.newer) << c.what;
}

} // namespace
} // namespace q3v::install
