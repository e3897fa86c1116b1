#include "flash/common/hex_context.h"
#include "flash/common/hex_reader.h"
#include "flash/common/notify.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/time.h>
#include <thread>
#include <utility>
#include <vector>

namespace q3v::flash {
namespace {

struct Parsed {
    HexImageResult r;
    std::unique_ptr<uint8_t[]> image;
};

Parsed parse(const std::string& text) {
    Parsed p{{}, std::make_unique<uint8_t[]>(kImageSize)};
    std::memset(p.image.get(), 0xFF, kImageSize);
    p.r = parse_hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), p.image.get());
    return p;
}

TEST(HexReader, RecordsOfBothFormats) {
    struct Case {
        const char* name;
        std::string text;
        uint32_t start, size, at, value;
    };
    const Case cases[] = {
        {"intel 00/01", ":0401050001020304EC\r\n:00000001FF\r\n", 0x100, 0x100, 0x105, 0x01},
        {"0x0105-0x0110", ":0C0105000102030405060708090A0B0CA0\r\n:00000001FF\r\n", 0x100, 0x100, 0x110, 0x0C},
        {"type 02", ":020000021000EC\n:0100100042AD\n:00000001FF\n", 0x10010, 0x100, 0x10010, 0x42},
        {"type 04", ":020000040001F9\r\n:02002000ABCD66\r\n:00000001FF\r\n", 0x10020, 0x100, 0x10021, 0xCD},
        {"type 03 and 05 ignored", ":0400000300000000F9\n:0400000500000000F7\n:0100000011EE\n:00000001FF",
         0, 0x100, 0, 0x11},
        {"S1/S9", "S10500100102E7\r\nS9030000FC\r\n", 0x10, 0x100, 0x11, 0x02},
        {"S2/S8", "S2060100000102F5\nS804000000FB\n", 0x10000, 0x100, 0x10001, 0x02},
        {"S3/S7", "S30700100000AABB83\nS70500000000FA\n", 0x100000, 0x100, 0x100001, 0xBB},
        {"S0 and S5 ignored, no line ends", "S00600004844521BS5030001FBS10500000102F7S9030000FC", 0,
         0x100, 1, 0x02},
        {"gaps stay 0xFF", ":0100000011EE\n:01030000AA52\n:00000001FF\n", 0, 0x400, 0x0001, 0xFF},
        {"last byte of the image", ":020000040001F9\n:01FFFF00AA57\n:02000004001FDB\n:01FFFF00AB56\n:00000001FF\n",
         0x1FFF0, 0x1E0100, 0x1FFFFF, 0xAB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p = parse(c.text);
        ASSERT_EQ(p.r.error, 0u);
        EXPECT_EQ(p.r.start, c.start);
        EXPECT_EQ(p.r.size, c.size);
        EXPECT_EQ(p.image[c.at], c.value);
    }
}

TEST(HexReader, BadFilesNameTheLineAndTheReason) {
    struct Case {
        const char* name;
        std::string text;
        uint32_t error;
        const char* where; // hex_failure_text
    };
    const Case cases[] = {
        {"wrong intel checksum", ":0100000011EE\r\n:0401050001020304EE\r\n:00000001FF\r\n", 2,
         "line 2: checksum does not match"},
        {"wrong S checksum", "S10500100102E8\r\nS9030000FC\r\n", 2, "line 1: checksum does not match"},
        {"junk between records", ":0100000011EE\r\nxx:00000001FF\r\n", 2,
         "line 2: a record begins with neither ':' nor 'S'"},
        {"no end record", ":0100000011EE\r\n", 2, "no end record"},
        {"record cut short", ":0400000001", 2, "line 1: the file ends inside a record"},
        {"record ends at its line's end", ":0100000011\r\n:00000001FF\r\n", 2,
         "line 1: the record ends before its checksum"},
        {"not hex", ":0100000011EE\n:0G00000011EE\n:00000001FF\n", 2, "line 2: not a hex digit"},
        {"S count too small for the address", "S20200FD\nS804000000FB\n", 2,
         "line 1: the record is shorter than its address"},
        {"at 0x200000", ":020000040020DA\n:0100000011EE\n:00000001FF\n", 3, "line 2: data beyond the 2 MiB image"},
        {"runs past the image", ":02000004001FDB\n:02FFFF00AABB9B\n:00000001FF\n", 3,
         "line 2: data beyond the 2 MiB image"},
        {"S3 far out", "S30600FFFFFF11EB\nS70500000000FA\n", 3, "line 1: data beyond the 2 MiB image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HexImageResult r = parse(c.text).r;
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(hex_failure_text(r), c.where);
    }
}

// The visitor sees every data record that lands in the image, in file order.
TEST(HexReader, DataRecordsAreVisited) {
    const std::string text = ":020000040001F9\r\n:02002000ABCD66\r\n:0100000011EE\r\nS10500100102E7\r\n:00000001FF\r\n";
    auto image = std::make_unique<uint8_t[]>(kImageSize);
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    const auto r = parse_hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), image.get(),
                             nullptr, [&](uint32_t a, uint32_t n) { seen.emplace_back(a, n); });
    ASSERT_EQ(r.error, 0u);
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{{0x10020, 2}, {0x10000, 1}, {0x10, 2}}));
    EXPECT_EQ(r.highest, 0x10021u);
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(HexReader, ConverterOutputsGiveOneImage) {
    const std::string dir = std::string(Q3V_FLASH_FIXTURES) + "/hex/";
    Parsed first = parse(slurp(dir + "prog.hex"));
    ASSERT_EQ(first.r.error, 0u);
    EXPECT_EQ(first.r.start, 0x100u);
    EXPECT_EQ(first.r.highest, 0xFD00u);
    EXPECT_EQ(first.r.size, 0xFD00u);
    EXPECT_EQ(first.image[0x113], 0x13);
    EXPECT_EQ(first.image[0x114], 0xFF);
    EXPECT_EQ(first.image[0x2007], 0xCF);
    EXPECT_EQ(first.image[0xFD00], 0x55);
    for (const char* name : {"prog_ie.hex", "prog.s2", "prog.s3"}) {
        SCOPED_TRACE(name);
        Parsed other = parse(slurp(dir + name));
        ASSERT_EQ(other.r.error, 0u);
        EXPECT_EQ(other.r.start, first.r.start);
        EXPECT_EQ(other.r.size, first.r.size);
        EXPECT_EQ(std::memcmp(other.image.get(), first.image.get(), kImageSize), 0);
    }
}

// Context tests: the reader thread, its records and the file time.
std::atomic<int> g_notes{0};
void count_note(void*, unsigned message) {
    if (message == 77) ++g_notes;
}

class HexContextTest : public ::testing::Test {
  protected:
    void SetUp() override { set_notify_proc(count_note); g_notes = 0; }
    void TearDown() override { set_notify_proc(nullptr); }
    std::string write(const std::string& name, const std::string& text) {
        std::string p = dir_.path() + "/" + name;
        std::ofstream(p, std::ios::binary) << text;
        struct timeval tv[2] = {{1767225600 + 3723, 0}, {1767225600 + 3723, 0}};
        utimes(p.c_str(), tv);
        return p;
    }
    static void wait_state(HexContext* h) {
        for (int i = 0; i < 500 && h->state == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    platform::testing::ScratchDir dir_;
};

TEST_F(HexContextTest, StagesAndFileTime) {
    HexContext* h = hex_open(write("a.hex", ":0100000011EE\r\n:00000001FF\r\n").c_str(), this, 77, nullptr);
    ASSERT_TRUE(h);
    wait_state(h);
    ASSERT_EQ(h->state, 1);
    struct Want {
        uint32_t stage, percent;
        const char* text;
    };
    const Want want[] = {{1, 80, "buffering...OK"}, {2, 83, "address scan..."},
                         {3, 86, "make temporary..."}, {4, 90, "make binary..."},
                         {5, 100, "Success read HEX file."}};
    time_t t = 1767225600 + 3723;
    struct tm lt{};
    localtime_r(&t, &lt);
    for (const auto& w : want) {
        HexProgress* p = hex_get_prog(h);
        EXPECT_EQ(p->stage, w.stage);
        EXPECT_EQ(p->percent, w.percent);
        EXPECT_EQ(p->total, 100u);
        EXPECT_EQ(p->error, 0u);
        EXPECT_STREQ(p->text, w.text);
        EXPECT_EQ(p->file_time[0], uint32_t(lt.tm_year + 1900));
        EXPECT_EQ(p->file_time[3], uint32_t(lt.tm_hour));
        EXPECT_EQ(p->file_time[5], 3u);
    }
    EXPECT_EQ(g_notes, 5);
    auto img = hex_ready_image(h);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->image[0], 0x11);
    hex_close(h);
}

TEST_F(HexContextTest, FailureRecord) {
    HexContext* h = hex_open(write("b.hex", ":020000040020DA\n:0100000011EE\n:00000001FF\n").c_str(), this, 77, nullptr);
    ASSERT_TRUE(h);
    wait_state(h);
    EXPECT_EQ(h->state, 2);
    HexProgress* p = nullptr;
    for (int i = 0; i < 4; ++i) p = hex_get_prog(h);
    EXPECT_EQ(p->stage, 5u);
    EXPECT_EQ(p->error, 3u);
    EXPECT_EQ(p->percent, 0u);
    EXPECT_EQ(p->total, 0u);
    EXPECT_STREQ(p->text, "Error read HEX file. (line 2: data beyond the 2 MiB image)");
    EXPECT_FALSE(hex_ready_image(h));
    hex_close(h);
}

TEST_F(HexContextTest, NoRecordsWithoutAWindowButAnImage) {
    HexContext* h = hex_open(write("c.hex", "S10500100102E7\r\nS9030000FC\r\n").c_str(), nullptr, 77, "x");
    ASSERT_TRUE(h);
    wait_state(h);
    EXPECT_EQ(h->state, 1);
    EXPECT_EQ(g_notes, 0);
    EXPECT_EQ(h->ring.write_index(), 0u);
    EXPECT_EQ(hex_ready_image(h)->image[0x11], 0x02);
    hex_close(h);
}

TEST_F(HexContextTest, OpenRefusals) {
    EXPECT_FALSE(hex_open((dir_.path() + "/missing.hex").c_str(), this, 77, nullptr));
    EXPECT_FALSE(hex_open(write("d.hex", "x:00000001FF").c_str(), this, 77, nullptr));
    EXPECT_FALSE(hex_open(write("e.hex", "").c_str(), this, 77, nullptr));
    EXPECT_FALSE(hex_open(dir_.path().c_str(), this, 77, nullptr));
    EXPECT_FALSE(hex_open(nullptr, this, 77, nullptr));
    EXPECT_EQ(hex_get_prog(nullptr), nullptr);
    hex_close(nullptr);
}

} // namespace
} // namespace q3v::flash
