#include "platform/shared_record.h"

#include "platform/bus.h"
#include "platform/child_for_tests.h"
#include "platform/environment_bus.h"
#include "platform/runtime_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace q3v::platform {
namespace {

using testing::Child;
using namespace std::chrono_literals;

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Records : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = open_runtime_dir();
        ASSERT_TRUE(dir_.ok()) << dir_.error;
    }
    RuntimeDir dir_;
};

TEST_F(Records, WindowRecordBytes) {
    // 264 bytes of zero-padded path, then the owner's pid little-endian.
    auto bytes = encode_window_record({"/opt/q3v0/bin/orvex", 0x00012345});
    ASSERT_TRUE(bytes);
    std::string golden = "/opt/q3v0/bin/orvex";
    golden.resize(264, '\0');
    golden += std::string("\x45\x23\x01\x00", 4);
    EXPECT_EQ(*bytes, golden);

    auto published = publish_window_record(dir_.path, kEnvironmentWindowRecord, "/opt/q3v0/bin/orvex");
    ASSERT_TRUE(published);
    std::string on_disk = file_bytes(dir_.file("PIP_OxHwnd.mem"));
    auto mine = encode_window_record({"/opt/q3v0/bin/orvex", static_cast<std::uint32_t>(::getpid())});
    EXPECT_EQ(on_disk, *mine);
    auto back = read_window_record(dir_.path, "PIP_OxHwnd.mem");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->path, "/opt/q3v0/bin/orvex");
    EXPECT_EQ(back->pid, static_cast<std::uint32_t>(::getpid()));

    published->remove();
    EXPECT_FALSE(std::filesystem::exists(dir_.file("PIP_OxHwnd.mem")));
    EXPECT_FALSE(read_window_record(dir_.path, "PIP_OxHwnd.mem"));
}

TEST_F(Records, WindowRecordLimitsAndDamage) {
    EXPECT_TRUE(encode_window_record({std::string(263, 'p'), 1}));
    EXPECT_FALSE(encode_window_record({std::string(264, 'p'), 1})) << "no room for the zero";
    EXPECT_FALSE(encode_window_record({std::string("a\0b", 3), 1}));
    EXPECT_FALSE(decode_window_record(std::string(267, '\0')));
    // A path field without its zero is read to the field's end, never beyond.
    auto full = decode_window_record(std::string(268, 'z'));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->path.size(), 264u);
    // A short file left by someone else is no record.
    std::ofstream(dir_.file("PIP_QuibHwnd.mem")) << "short";
    EXPECT_FALSE(read_window_record(dir_.path, "PIP_QuibHwnd.mem"));
}

TEST_F(Records, TheOwnerIsAliveWhileItsProcessRunsAndItsEndpointAccepts) {
    Child owner([&](Child& self) {
        auto ep = BusEndpoint::listen(bus_endpoint_path(dir_.path, ::getpid()));
        auto rec = publish_window_record(dir_.path, "PIP_DornHwnd.mem", "/usr/bin/stand-in");
        self.ready(ep && rec ? 'y' : 'n');
        if (!ep || !rec) return 1;
        for (;;) ep->serve([](const BusMessage&, const BusPeer&) -> std::int64_t { return 0; }, 1s);
    });
    ASSERT_EQ(owner.wait_ready(), 'y');
    auto rec = read_window_record(dir_.path, "PIP_DornHwnd.mem");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->pid, static_cast<std::uint32_t>(owner.pid()));
    EXPECT_TRUE(window_record_alive(dir_.path, *rec));
    owner.kill();
    // The record stays behind a crash, but its owner is gone.
    auto left = read_window_record(dir_.path, "PIP_DornHwnd.mem");
    ASSERT_TRUE(left);
    EXPECT_FALSE(window_record_alive(dir_.path, *left));

    // A running process without an endpoint, and pids that name nobody.
    EXPECT_FALSE(window_record_alive(dir_.path, {"x", static_cast<std::uint32_t>(::getpid())}));
    EXPECT_FALSE(window_record_alive(dir_.path, {"x", 0}));
    EXPECT_FALSE(window_record_alive(dir_.path, {"x", 0xFFFFFFFFu}));
}

TEST_F(Records, TextRecordsTakeTheTextsSizeAndGrow) {
    auto writer = SharedRecord::create(dir_.path, "PIP_SrcPath.mem", 0);
    ASSERT_TRUE(writer);
    ASSERT_TRUE(writer->write_text("/w/a.c"));
    auto reader = SharedRecord::open(dir_.path, "PIP_SrcPath.mem");
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->size(), 7u);
    EXPECT_EQ(reader->read_text(), "/w/a.c");

    // The writer's mapping is shared: a reader of the same size sees changes in place.
    writer->data()[3] = 'b';
    EXPECT_EQ(reader->read_text(), "/w/b.c");

    std::string longer(5000, 'L');
    ASSERT_TRUE(writer->write_text(longer));
    auto again = SharedRecord::open(dir_.path, "PIP_SrcPath.mem");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), longer.size() + 1);
    EXPECT_EQ(again->read_text(), longer);
    // A shorter text leaves the size, so a reader that mapped the longer one reads on safely.
    ASSERT_TRUE(writer->write_text("/w/c.c"));
    EXPECT_EQ(again->read_text(), "/w/c.c");
    EXPECT_EQ(again->bytes().substr(6), std::string(longer.size() + 1 - 6, '\0'));

    // A record made again at the next start shows nothing of the last one; a reader that
    // still maps it sees the zeros.
    auto fresh = SharedRecord::create(dir_.path, "PIP_SrcPath.mem", 16);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->bytes(), std::string(16, '\0'));
    EXPECT_EQ(reader->bytes().substr(0, 7), std::string(7, '\0'));
    // A reader cannot write.
    auto ro = SharedRecord::open(dir_.path, "PIP_SrcPath.mem");
    ASSERT_TRUE(ro);
    EXPECT_FALSE(ro->write_text("x"));
    EXPECT_FALSE(SharedRecord::open(dir_.path, "PIP_None.mem"));
}

TEST(HandOver, PayloadIsLineThenPathWithoutALimit) {
    std::string path = "/w/" + std::string(5000, 'd') + "/a.c";
    std::string payload = encode_hand_over({120, path});
    EXPECT_EQ(payload.substr(0, 4), std::string("\x78\x00\x00\x00", 4));
    EXPECT_EQ(payload.substr(4), path);
    auto back = decode_hand_over(payload);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->line, 120u);
    EXPECT_EQ(back->path, path);

    struct Case {
        std::string payload;
        bool ok;
        std::uint32_t line;
        std::string path;
    } cases[] = {
        {"", false, 0, ""},
        {std::string("\x01\x00\x00", 3), false, 0, ""},
        {std::string("\x00\x00\x00\x00", 4), true, 0, ""},
        {std::string("\xff\xff\xff\xff/a", 6), true, 0xFFFFFFFFu, "/a"},
        {std::string("\x02\x00\x00\x00/a\0/etc/passwd", 16), true, 2, "/a"},
    };
    for (const auto& c : cases) {
        auto f = decode_hand_over(c.payload);
        EXPECT_EQ(f.has_value(), c.ok) << c.payload.size();
        if (!f) continue;
        EXPECT_EQ(f->line, c.line);
        EXPECT_EQ(f->path, c.path);
    }
}

} // namespace
} // namespace q3v::platform
