// Messages between our programs on the same machine, in place of window messages sent to
// another process. Each program that takes such messages listens on an AF_UNIX SOCK_SEQPACKET
// socket in the runtime folder (R/bus-<pid>.sock, or a well-known name); only peers running
// under our own uid are accepted, on both ends (SO_PEERCRED).
//
// A message is one packet {u32 msg, u32 wparam, i64 lparam, payload}, little-endian; the
// payload carries what was a global atom or a mapped record. Every message travels on a
// connection of its own: a send waits for the i64 reply (a timeout reads as 0), a post closes
// at once and the receiver's reply falls on the floor. So a late reply can never be taken for
// the answer to a later message.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::platform {

struct BusMessage {
    std::uint32_t msg = 0;
    std::uint32_t wparam = 0;
    std::int64_t lparam = 0;
    std::string payload; // bytes
};

inline constexpr std::size_t kBusHeaderSize = 16;
// Larger payloads are refused by both ends (a packet must fit the socket's buffer).
inline constexpr std::size_t kBusMaxPayload = 64 * 1024;
inline constexpr std::chrono::milliseconds kBusSendTimeout{5000};

// The packet of a message; the payload must not exceed kBusMaxPayload.
std::string encode_bus_message(const BusMessage& message);
// nullopt for a packet shorter than the header or with an oversized payload.
std::optional<BusMessage> decode_bus_message(std::string_view packet);

// R/bus-<pid>.sock and R/<name>.sock.
std::string bus_endpoint_path(const std::string& runtime_dir, pid_t pid);
std::string bus_named_endpoint_path(const std::string& runtime_dir, std::string_view name);

struct BusPeer {
    pid_t pid = 0;
    uid_t uid = 0;
};

enum class BusStatus {
    ok,
    no_endpoint,  // nothing listens there
    refused_peer, // the listener runs under another uid
    timeout,      // no reply in time (a send reads 0)
    closed,       // the receiver dropped the message without a reply
    too_large,    // the payload exceeds kBusMaxPayload
    failed,       // any other socket failure
};
std::string_view bus_status_text(BusStatus status);

struct BusReply {
    BusStatus status = BusStatus::failed;
    std::int64_t value = 0; // 0 unless status is ok
};

// Sends and waits up to `timeout` for the receiver's reply.
BusReply bus_send(const std::string& endpoint, const BusMessage& message,
                  std::chrono::milliseconds timeout = kBusSendTimeout);
// Delivers without waiting for the receiver to handle it.
BusStatus bus_post(const std::string& endpoint, const BusMessage& message);
// True when a listener of our uid accepts a connection at `endpoint`.
bool bus_endpoint_accepts(const std::string& endpoint);

class BusEndpoint {
public:
    using Handler = std::function<std::int64_t(const BusMessage&, const BusPeer&)>;

    // Listens at `path`. A socket file left by a dead listener is replaced; a live listener
    // is never displaced (nullopt, `why` says so).
    static std::optional<BusEndpoint> listen(const std::string& path, std::string* why = nullptr);

    BusEndpoint(BusEndpoint&& other) noexcept;
    BusEndpoint& operator=(BusEndpoint&& other) noexcept;
    BusEndpoint(const BusEndpoint&) = delete;
    BusEndpoint& operator=(const BusEndpoint&) = delete;
    // Closes and removes the socket file.
    ~BusEndpoint();

    // The listening socket: readable when a peer connects (for poll or a socket notifier).
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Accepts every waiting peer and hands its message to `handler`, whose result is the reply.
    // Foreign peers, short, oversized or missing packets are dropped without a call. Returns
    // the number of messages handled. Never blocks for long: a peer that connects and sends
    // nothing is given up after a short wait.
    int serve_pending(const Handler& handler);
    // Waits up to `timeout` for a peer, then serve_pending.
    int serve(const Handler& handler, std::chrono::milliseconds timeout);

    // Peers dropped so far because they ran under another uid / sent a bad packet.
    int refused_peers() const { return refused_; }
    int bad_packets() const { return bad_; }

    // Tests stand in a foreign peer by accepting only another uid.
    void set_accepted_uid(uid_t uid) { accepted_uid_ = uid; }

private:
    BusEndpoint(int fd, std::string path, uid_t uid, ino_t ino)
        : fd_(fd), path_(std::move(path)), accepted_uid_(uid), bound_ino_(ino) {}
    void close_fd();
    int fd_ = -1;
    std::string path_;
    uid_t accepted_uid_ = 0;
    ino_t bound_ino_ = 0; // the socket file we made, removed only while it is still there
    int refused_ = 0;
    int bad_ = 0;
};

} // namespace q3v::platform
