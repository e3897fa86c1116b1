#include "platform/bus.h"

#include "platform/child_for_tests.h"
#include "platform/runtime_dir.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>

namespace q3v::platform {
namespace {

using testing::Child;
using namespace std::chrono_literals;

std::string hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(BusMessage, WireFormIsLittleEndianHeaderThenPayload) {
    BusMessage m{0x4CC, 7, -2, std::string("a\0b", 3)};
    std::string packet = encode_bus_message(m);
    EXPECT_EQ(hex(packet), "cc040000" "07000000" "feffffffffffffff" "610062");
    auto back = decode_bus_message(packet);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->msg, 0x4CCu);
    EXPECT_EQ(back->wparam, 7u);
    EXPECT_EQ(back->lparam, -2);
    EXPECT_EQ(back->payload, m.payload);
}

TEST(BusMessage, PacketSizesAtTheLimits) {
    struct Case {
        std::size_t size;
        bool accepted;
    } cases[] = {
        {0, false},
        {kBusHeaderSize - 1, false},
        {kBusHeaderSize, true},
        {kBusHeaderSize + kBusMaxPayload, true},
        {kBusHeaderSize + kBusMaxPayload + 1, false},
    };
    for (const auto& c : cases) {
        auto m = decode_bus_message(std::string(c.size, '\x01'));
        EXPECT_EQ(m.has_value(), c.accepted) << c.size;
        if (m) {
            EXPECT_EQ(m->payload.size(), c.size - kBusHeaderSize);
        }
    }
}

class Bus : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = open_runtime_dir();
        ASSERT_TRUE(dir_.ok()) << dir_.error;
        path_ = bus_named_endpoint_path(dir_.path, "test");
    }

    // A child that listens at path_ and serves with `handler` until `count` messages were
    // handled; its exit code is the count of refused peers * 10 + bad packets.
    std::unique_ptr<Child> server(BusEndpoint::Handler handler, int count = 1,
                                  uid_t accepted = ::getuid(), std::string path = {}) {
        if (path.empty()) path = path_;
        auto child = std::make_unique<Child>([=](Child& self) {
            auto ep = BusEndpoint::listen(path);
            if (!ep) return 100;
            ep->set_accepted_uid(accepted);
            ::chmod(path.c_str(), 0666); // tests of foreign peers must reach it at all
            self.ready();
            int handled = 0;
            auto deadline = std::chrono::steady_clock::now() + 20s;
            while (handled < count && ep->refused_peers() + ep->bad_packets() < count &&
                   std::chrono::steady_clock::now() < deadline)
                handled += ep->serve(handler, 100ms);
            return ep->refused_peers() * 10 + ep->bad_packets();
        });
        EXPECT_EQ(child->wait_ready(), 'y');
        return child;
    }

    RuntimeDir dir_;
    std::string path_;
};

TEST_F(Bus, SendCarriesTheMessageAndReturnsTheReply) {
    const std::string payload("h\xc3\xa9llo\0x", 8);
    auto child = server([&](const BusMessage& m, const BusPeer& peer) -> std::int64_t {
        bool same = m.msg == 0x3E8 && m.payload == payload && peer.pid == ::getppid() &&
                    peer.uid == ::getuid();
        return same ? m.lparam * 2 + m.wparam : -1;
    });
    BusReply r = bus_send(path_, {0x3E8, 3, -5'000'000'000LL, payload});
    EXPECT_EQ(r.status, BusStatus::ok);
    EXPECT_EQ(r.value, -10'000'000'000LL + 3);
    EXPECT_EQ(child->wait(), 0);
}

TEST_F(Bus, PostsDoNotWaitAndArriveInOrder) {
    testing::ScratchDir scratch;
    const std::string flag = scratch / "posted";
    std::string order;
    // The first post's handler waits for a flag that the sender sets only once its post has
    // returned: a post that waited for the handler would never see it set.
    auto child = server(
        [&](const BusMessage& m, const BusPeer&) -> std::int64_t {
            if (m.msg == 1 && m.wparam == 1) {
                for (int i = 0; i < 50 && !std::filesystem::exists(flag); ++i)
                    std::this_thread::sleep_for(100ms);
                if (std::filesystem::exists(flag)) order += "f";
            }
            if (m.msg == 1) order += std::to_string(m.wparam);
            return m.msg == 2 ? (order == "f12345" ? 12345 : -1) : 0;
        },
        6);
    EXPECT_EQ(bus_post(path_, {1, 1, 0, {}}), BusStatus::ok);
    scratch.write("posted", "");
    for (std::uint32_t w = 2; w <= 5; ++w) EXPECT_EQ(bus_post(path_, {1, w, 0, {}}), BusStatus::ok);
    BusReply r = bus_send(path_, {2, 0, 0, {}});
    EXPECT_EQ(r.status, BusStatus::ok);
    EXPECT_EQ(r.value, 12345);
}

TEST_F(Bus, ASendWithoutReplyTimesOutAfterFiveSecondsReadingZero) {
    auto child = server([](const BusMessage&, const BusPeer&) -> std::int64_t {
        std::this_thread::sleep_for(7s);
        return 42;
    });
    auto start = std::chrono::steady_clock::now();
    BusReply r = bus_send(path_, {5, 0, 0, {}});
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(r.status, BusStatus::timeout);
    EXPECT_EQ(r.value, 0);
    EXPECT_GE(waited, 4900ms);
}

TEST_F(Bus, APeerOfAnotherUidIsDroppedWithoutACall) {
    // The receiver is told that only another uid is its own, so our sender is foreign to it.
    auto child = server([](const BusMessage&, const BusPeer&) -> std::int64_t { return 99; }, 1,
                        ::getuid() + 1);
    BusReply r = bus_send(path_, {1, 0, 0, {}});
    EXPECT_EQ(r.status, BusStatus::closed);
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(child->wait(), 10);
}

TEST_F(Bus, ARealForeignUserIsRefusedOnBothEnds) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to run a peer as another user";
    // An open folder, so that the other user reaches the socket and only the uid check
    // stands between the two; in /tmp, as a socket's path may not pass 107 bytes wherever
    // the scratch folders lie.
    std::string open_dir = "/tmp/q3vbusXXXXXX";
    ASSERT_NE(::mkdtemp(open_dir.data()), nullptr);
    struct Removed {
        std::string path;
        ~Removed() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } removed{open_dir};
    ::chmod(open_dir.c_str(), 0711);
    const std::string path = open_dir + "/open.sock";
    auto child = server([](const BusMessage&, const BusPeer&) -> std::int64_t { return 99; }, 1,
                        ::getuid(), path);
    Child foreign([&](Child&) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 100;
        BusReply r = bus_send(path, {1, 0, 0, {}});
        return r.status == BusStatus::refused_peer ? 0 : 1 + static_cast<int>(r.status);
    });
    EXPECT_EQ(foreign.wait(), 0); // the sender refused a receiver of another user
    EXPECT_EQ(child->wait(), 10); // and the receiver refused the sender
}

TEST_F(Bus, MissingAndDeadEndpoints) {
    EXPECT_EQ(bus_send(dir_.file("none.sock"), {1, 0, 0, {}}).status, BusStatus::no_endpoint);
    EXPECT_EQ(bus_post(dir_.file("none.sock"), {1, 0, 0, {}}), BusStatus::no_endpoint);
    EXPECT_FALSE(bus_endpoint_accepts(dir_.file("none.sock")));

    // A listener killed leaves its socket file: nobody answers there, and the next listener
    // takes the name over.
    auto child = server([](const BusMessage&, const BusPeer&) -> std::int64_t { return 1; });
    EXPECT_TRUE(bus_endpoint_accepts(path_));
    child->kill();
    EXPECT_TRUE(std::filesystem::exists(path_));
    EXPECT_EQ(bus_send(path_, {1, 0, 0, {}}).status, BusStatus::no_endpoint);
    std::string why;
    auto ep = BusEndpoint::listen(path_, &why);
    ASSERT_TRUE(ep) << why;
    EXPECT_TRUE(bus_endpoint_accepts(path_));
}

TEST_F(Bus, ALiveListenerIsNotDisplacedAndItsFileGoesWithIt) {
    auto first = BusEndpoint::listen(path_);
    ASSERT_TRUE(first);
    std::string why;
    EXPECT_FALSE(BusEndpoint::listen(path_, &why));
    EXPECT_NE(why.find("in use"), std::string::npos) << why;
    BusEndpoint moved = std::move(*first);
    first.reset();
    EXPECT_TRUE(bus_endpoint_accepts(path_)); // the moved-from object removed nothing
    { BusEndpoint gone = std::move(moved); }
    EXPECT_FALSE(std::filesystem::exists(path_));

    // A file that is not a socket is never removed to make room.
    testing::ScratchDir scratch;
    std::string plain = scratch.write("plain", "data");
    EXPECT_FALSE(BusEndpoint::listen(plain, &why));
    EXPECT_TRUE(std::filesystem::exists(plain));
}

// Writes raw packets to the endpoint, as a broken or hostile peer of our own uid would.
int raw_client(const std::string& path, const std::string& packet, bool send_it) {
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
    if (send_it) {
        int size = static_cast<int>(packet.size() + 4096);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        if (::send(fd, packet.data(), packet.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(packet.size()))
            return -1;
    }
    return fd;
}

TEST_F(Bus, ShortOversizedAndSilentPeersAreDroppedWithoutACall) {
    auto ep = BusEndpoint::listen(path_);
    ASSERT_TRUE(ep);
    int calls = 0;
    auto handler = [&](const BusMessage&, const BusPeer&) -> std::int64_t { return ++calls; };
    struct Case {
        const char* what;
        std::string packet;
        bool send_it;
        int bad;
    } cases[] = {
        {"empty (read as a probe)", "", true, 0},
        {"short header", std::string(kBusHeaderSize - 1, 'x'), true, 1},
        {"oversized", std::string(kBusHeaderSize + kBusMaxPayload + 1, 'x'), true, 1},
        {"silent", "", false, 1},
    };
    int bad = 0;
    for (const auto& c : cases) {
        int fd = raw_client(path_, c.packet, c.send_it);
        ASSERT_GE(fd, 0) << c.what;
        EXPECT_EQ(ep->serve_pending(handler), 0) << c.what;
        bad += c.bad;
        EXPECT_EQ(ep->bad_packets(), bad) << c.what;
        char reply[8];
        EXPECT_EQ(::recv(fd, reply, sizeof reply, MSG_DONTWAIT), 0) << c.what; // closed, no reply
        ::close(fd);
    }
    EXPECT_EQ(calls, 0);

    // A probe of liveness is neither a message nor a fault.
    EXPECT_TRUE(bus_endpoint_accepts(path_));
    EXPECT_EQ(ep->serve_pending(handler), 0);
    EXPECT_EQ(ep->bad_packets(), bad);

    // The sender refuses an oversized payload before it connects.
    EXPECT_EQ(bus_send(path_, {1, 0, 0, std::string(kBusMaxPayload + 1, 'x')}).status,
              BusStatus::too_large);
    EXPECT_EQ(bus_post(path_, {1, 0, 0, std::string(kBusMaxPayload + 1, 'x')}), BusStatus::too_large);
    EXPECT_EQ(ep->serve_pending(handler), 0);
}

TEST_F(Bus, TheLargestPayloadTravels) {
    std::string payload(kBusMaxPayload, 'q');
    payload[0] = 'a';
    auto child = server([&](const BusMessage& m, const BusPeer&) -> std::int64_t {
        return m.payload == payload ? static_cast<std::int64_t>(m.payload.size()) : -1;
    });
    BusReply r = bus_send(path_, {1, 0, 0, payload});
    EXPECT_EQ(r.status, BusStatus::ok);
    EXPECT_EQ(r.value, static_cast<std::int64_t>(kBusMaxPayload));
}

} // namespace
} // namespace q3v::platform
