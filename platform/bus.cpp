/*
 * Carries messages between processes over local packet sockets, one connection per message. On the
 * sending side, bus_send and bus_post both go through deliver, which connects, checks the
 * listener's uid and sends one encoded packet; bus_send then keeps the connection open for an
 * eight-byte reply. On the receiving side, BusEndpoint::listen claims a socket path and
 * serve_pending drains the queue of connections, checking uid and size before the handler runs.
 * Closing a connection is itself a signal: without a reply it tells the sender that its message
 * was dropped.
 */
#include "platform/bus.h"

#include "platform/binary_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace q3v::platform {

namespace {

using Clock = std::chrono::steady_clock;

// A peer that connects and then sends nothing is given up after this long, so the
// receiver's thread never hangs on it.
constexpr int kPacketWaitMs = 200;

// The i64 of a reply or a header, as two little-endian u32 halves.
void store_i64(std::uint8_t* p, std::int64_t v) {
    // Splitting the unsigned form keeps the sign bits as they are: -2 becomes the halves
    // 0xFFFFFFFE and 0xFFFFFFFF.
    auto u = static_cast<std::uint64_t>(v);
    store_u32(p, static_cast<std::uint32_t>(u));
    store_u32(p + 4, static_cast<std::uint32_t>(u >> 32));
}

// The two reads stay separate statements because the low half must be taken first; within one
// expression their order would not be fixed.
std::int64_t read_i64(ByteReader& in) {
    std::uint64_t lo = in.u32();
    std::uint64_t hi = in.u32();
    return static_cast<std::int64_t>(lo | hi << 32);
}

// The reader only borrows the bytes, so the viewed buffer must outlive it.
ByteReader reader_of(std::string_view bytes) {
    return ByteReader({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// The path must be shorter than sun_path, as the zeroed byte after it serves as its terminator.
bool make_address(const std::string& path, sockaddr_un& addr) {
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.data(), path.size());
    return true;
}

// The kernel supplies these credentials, so the peer cannot state a uid of its own choosing in the
// message.
std::optional<ucred> peer_credentials(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return std::nullopt;
    return cred;
}

// Waits until fd is readable; false on timeout. Restarts after signals with the time left.
bool wait_readable(int fd, Clock::time_point deadline) {
    for (;;) {
        // Recomputed on each round, so repeated signals cannot stretch the wait. Once the deadline
        // has passed, poll still runs with 0 and notices data that is already there.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, POLLIN, 0};
        int n = ::poll(&p, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return true; // let the read report it
    }
}

// Owns one descriptor and closes it on scope exit; copying is deleted because two owners would
// close the same number twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

// Connects to a listener of our own uid; the connect waits at most `timeout`.
BusStatus connect_to(const std::string& endpoint, std::chrono::milliseconds timeout, int& out) {
    sockaddr_un addr;
    if (!make_address(endpoint, addr)) return BusStatus::failed;
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return BusStatus::failed;
    // The connect of a local socket waits for room in a full backlog up to the send timeout.
    timeval tv{static_cast<time_t>(timeout.count() / 1000),
               static_cast<suseconds_t>((timeout.count() % 1000) * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    int rc;
    do {
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, since close may overwrite errno.
        int e = errno;
        ::close(fd);
        // ECONNREFUSED is the case of a socket file whose listener is gone; the other two mean
        // that the path leads to no file.
        if (e == ENOENT || e == ECONNREFUSED || e == ENOTDIR) return BusStatus::no_endpoint;
        // EAGAIN is how connect reports that the send timeout ran out while the backlog was full.
        if (e == EAGAIN || e == ETIMEDOUT) return BusStatus::timeout;
        return BusStatus::failed;
    }
    auto cred = peer_credentials(fd);
    // Checked before anything is sent, so a listener under another uid never sees the message.
    if (!cred || cred->uid != ::getuid()) {
        ::close(fd);
        return BusStatus::refused_peer;
    }
    // From here the caller owns the descriptor; on the failure paths it has been closed and `out`
    // is untouched.
    out = fd;
    return BusStatus::ok;
}

// Leaves the open connection in `kept`, so the caller decides how long it lives: bus_send holds it
// for the reply, bus_post lets it go on return. When the size check or the connect fails, `kept`
// stays empty.
BusStatus deliver(const std::string& endpoint, const BusMessage& message,
                  std::chrono::milliseconds timeout, std::optional<Socket>& kept) {
    if (message.payload.size() > kBusMaxPayload) return BusStatus::too_large;
    int fd = -1;
    if (auto st = connect_to(endpoint, timeout, fd); st != BusStatus::ok) return st;
    // Handed over before the send, so that the error returns below need no close of their own.
    kept.emplace(fd);
    std::string packet = encode_bus_message(message);
    ssize_t n;
    do {
        // MSG_NOSIGNAL turns a closed receiver into EPIPE instead of a SIGPIPE that could end the
        // process. The send timeout set in connect_to applies here too and shows up as EAGAIN.
        n = ::send(fd, packet.data(), packet.size(), MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        if (errno == EMSGSIZE) return BusStatus::too_large;
        if (errno == EAGAIN) return BusStatus::timeout;
        // The receiver refused us and closed before our packet went.
        if (errno == EPIPE || errno == ECONNRESET) return BusStatus::closed;
        return BusStatus::failed;
    }
    if (static_cast<std::size_t>(n) != packet.size()) return BusStatus::failed;
    return BusStatus::ok;
}

} // namespace

// Fields lie at offsets 0, 4 and 8, and the payload starts at 16. The size limit is not checked
// here; deliver does that before it connects.
std::string encode_bus_message(const BusMessage& message) {
    std::string out(kBusHeaderSize, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(out.data());
    store_u32(p, message.msg);
    store_u32(p + 4, message.wparam);
    store_i64(p + 8, message.lparam);
    out += message.payload;
    return out;
}

std::optional<BusMessage> decode_bus_message(std::string_view packet) {
    // The short-packet test must come first: the sizes are unsigned, so 10 - 16 would wrap to a
    // huge number.
    if (packet.size() < kBusHeaderSize || packet.size() - kBusHeaderSize > kBusMaxPayload)
        return std::nullopt;
    BusMessage m;
    ByteReader in = reader_of(packet);
    m.msg = in.u32();
    m.wparam = in.u32();
    m.lparam = read_i64(in);
    m.payload = std::string(packet.substr(kBusHeaderSize));
    return m;
}

// Pid 42 in /run/x gives /run/x/bus-42.sock. The length is not checked until make_address sees the
// path.
std::string bus_endpoint_path(const std::string& runtime_dir, pid_t pid) {
    return runtime_dir + "/bus-" + std::to_string(pid) + ".sock";
}

std::string bus_named_endpoint_path(const std::string& runtime_dir, std::string_view name) {
    return runtime_dir + "/" + std::string(name) + ".sock";
}

std::string_view bus_status_text(BusStatus status) {
    switch (status) {
    case BusStatus::ok: return "ok";
    case BusStatus::no_endpoint: return "no endpoint";
    case BusStatus::refused_peer: return "endpoint of another user refused";
    case BusStatus::timeout: return "no reply in time";
    case BusStatus::closed: return "dropped by the receiver";
    case BusStatus::too_large: return "payload too large";
    case BusStatus::failed: return "socket failure";
    }
    // Reached only by a value that matches none of the enumerators.
    return "socket failure";
}

BusReply bus_send(const std::string& endpoint, const BusMessage& message,
                  std::chrono::milliseconds timeout) {
    // Taken before connecting, so time spent there shortens the wait for the reply: with 5000 ms
    // and a connect of 1200 ms, about 3800 ms remain.
    auto deadline = Clock::now() + timeout;
    std::optional<Socket> sock;
    BusReply reply;
    reply.status = deliver(endpoint, message, timeout, sock);
    if (reply.status != BusStatus::ok) return reply;
    if (!wait_readable(sock->fd(), deadline)) {
        reply.status = BusStatus::timeout;
        return reply;
    }
    char buf[8];
    ssize_t n;
    do {
        n = ::recv(sock->fd(), buf, sizeof buf, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    // Only a whole reply sets the value; on the other paths it keeps its default of 0.
    if (n == 8) {
        ByteReader in = reader_of(std::string_view(buf, 8));
        reply.value = read_i64(in);
    } else {
        // Closing with our packet unread resets the connection.
        reply.status = n == 0 || (n < 0 && errno == ECONNRESET) ? BusStatus::closed : BusStatus::failed;
    }
    return reply;
}

// The connection closes when `sock` goes out of scope. A packet already queued on a local socket
// stays readable, so the receiver can still accept and read it later.
BusStatus bus_post(const std::string& endpoint, const BusMessage& message) {
    std::optional<Socket> sock;
    return deliver(endpoint, message, kBusSendTimeout, sock);
}

// The connection closes with nothing sent; serve_pending reads that as length 0 and counts it
// neither as handled nor as bad.
bool bus_endpoint_accepts(const std::string& endpoint) {
    int fd = -1;
    if (connect_to(endpoint, std::chrono::milliseconds(1000), fd) != BusStatus::ok) return false;
    ::close(fd);
    return true;
}

// The order matters: probe for a live listener, then clear a leftover socket file, then bind,
// which would fail while any file holds the name.
std::optional<BusEndpoint> BusEndpoint::listen(const std::string& path, std::string* why) {
    auto fail = [&](std::string text) -> std::optional<BusEndpoint> {
        if (why) *why = std::move(text);
        return std::nullopt;
    };
    sockaddr_un addr;
    if (!make_address(path, addr)) return fail("socket name too long: " + path);
    if (bus_endpoint_accepts(path)) return fail(path + " is in use by another program");
    struct stat st;
    // lstat does not follow links, so a symbolic link is judged as itself and refused, even when
    // it points to a socket.
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) return fail(path + " is not a socket");
        ::unlink(path.c_str()); // left by a listener that died
    }
    // Non-blocking, because serve_pending accepts until the queue is empty and relies on EAGAIN to
    // stop.
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return fail(std::string("socket: ") + std::strerror(errno));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 128) != 0) {
        std::string text = path + ": " + std::strerror(errno);
        ::close(fd);
        return fail(text);
    }
    ::chmod(path.c_str(), 0600);
    // Remembered so that close_fd can tell this file from a later one at the same path.
    ino_t ino = ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    return BusEndpoint(fd, path, ::getuid(), ino);
}

// With fd_ at -1 the source's destructor does nothing, so the socket and its file survive the
// move.
BusEndpoint::BusEndpoint(BusEndpoint&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)),
      accepted_uid_(other.accepted_uid_), bound_ino_(other.bound_ino_), refused_(other.refused_), bad_(other.bad_) {
    other.path_.clear();
}

BusEndpoint& BusEndpoint::operator=(BusEndpoint&& other) noexcept {
    if (this != &other) {
        // Must run before the members are overwritten, as it needs the old path and inode to
        // remove the old socket file.
        close_fd();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        other.path_.clear();
        accepted_uid_ = other.accepted_uid_;
        bound_ino_ = other.bound_ino_;
        refused_ = other.refused_;
        bad_ = other.bad_;
    }
    return *this;
}

BusEndpoint::~BusEndpoint() { close_fd(); }

// Safe to repeat, since fd_ is -1 after the first call. If another listener has put its own socket
// at the path, the inode differs and that file is left alone.
void BusEndpoint::close_fd() {
    if (fd_ < 0) return;
    // Remove the socket file only while it is still the one we bound.
    struct stat there;
    bool same = ::lstat(path_.c_str(), &there) == 0 && S_ISSOCK(there.st_mode) &&
                there.st_ino == bound_ino_;
    ::close(fd_);
    fd_ = -1;
    if (same) ::unlink(path_.c_str());
}

int BusEndpoint::serve_pending(const Handler& handler) {
    int handled = 0;
    // The largest legal packet is 16 + 65536 = 65552 bytes; the one byte more makes an oversized
    // packet fill the buffer and so stand out.
    std::vector<char> buf(kBusHeaderSize + kBusMaxPayload + 1);
    for (;;) {
        int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) {
            // The peer gave up before it was accepted; others may still be waiting, so the loop
            // goes on.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            break; // EAGAIN: nobody else waits
        }
        // Closes the connection at the end of each round and on each `continue`, which is how a
        // dropped sender learns of it.
        Socket conn(c);
        auto cred = peer_credentials(c);
        if (!cred || cred->uid != accepted_uid_) {
            ++refused_;
            continue;
        }
        if (!wait_readable(c, Clock::now() + std::chrono::milliseconds(kPacketWaitMs))) {
            ++bad_;
            continue;
        }
        ssize_t n;
        do {
            // MSG_TRUNC returns the packet's real length even beyond the buffer, so the size test
            // below must pass before that length is used for a view.
            n = ::recv(c, buf.data(), buf.size(), MSG_DONTWAIT | MSG_TRUNC);
        } while (n < 0 && errno == EINTR);
        if (n == 0) continue; // a liveness probe: connected and left
        auto message = n > 0 && static_cast<std::size_t>(n) < buf.size()
                           ? decode_bus_message(std::string_view(buf.data(), static_cast<std::size_t>(n)))
                           : std::nullopt;
        if (!message) {
            ++bad_;
            continue;
        }
        BusPeer peer{cred->pid, cred->uid};
        // Runs on the calling thread; peers still queued wait until it returns, while their own
        // timeouts run on.
        std::int64_t result = handler(*message, peer);
        ++handled;
        std::uint8_t reply[8];
        store_i64(reply, result);
        // A post's sender has gone already; its reply is dropped.
        ::send(c, reply, sizeof reply, MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    return handled;
}

// The timeout limits only the wait for the first peer, not the handlers. A result of 0 can also
// mean that peers came and were dropped, which refused_peers() and bad_packets() show, or that one
// only probed.
int BusEndpoint::serve(const Handler& handler, std::chrono::milliseconds timeout) {
    if (!wait_readable(fd_, Clock::now() + timeout)) return 0;
    return serve_pending(handler);
}

} // namespace q3v::platform
