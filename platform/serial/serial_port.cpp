#include "platform/serial/serial_port.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace q3v::platform {

namespace {

struct Speed {
    uint32_t baud;
    speed_t constant;
};
constexpr Speed kSpeeds[] = {
    {1200, B1200},   {2400, B2400},   {4800, B4800},   {9600, B9600},   {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};

uint64_t now_ms() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

std::unique_ptr<SerialPort> SerialPort::open(const std::string& path, OpenError& error) {
    int os_error = 0;
    return open(path, error, os_error);
}

std::unique_ptr<SerialPort> SerialPort::open(const std::string& path, OpenError& error, int& os_error) {
    os_error = 0;
    int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        os_error = errno;
        error = OpenError::open;
        return nullptr;
    }
    // Unshared, as the programmer's port must be.
    if (ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) {
        os_error = errno;
        ::close(fd);
        error = OpenError::open;
        return nullptr;
    }
    std::unique_ptr<SerialPort> port(new SerialPort(fd));
    termios t{};
    if (tcgetattr(fd, &t) != 0) {
        os_error = errno;
        error = OpenError::setting;
        return nullptr;
    }
    cfmakeraw(&t);
    t.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY | INPCK);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    cfsetspeed(&t, B9600);
    if (tcsetattr(fd, TCSANOW, &t) != 0) {
        os_error = errno;
        error = OpenError::setting;
        return nullptr;
    }
    // A port opens empty: bytes left from an earlier holder's exchange (a device that went
    // on answering after that holder gave up) are no answer to this one's commands.
    tcflush(fd, TCIOFLUSH);
    error = OpenError::none;
    return port;
}

SerialPort::~SerialPort() {
    if (fd_ < 0) return;
    // Another holder of the device (a simulator keeping a pseudo-terminal) must not leave it
    // locked for the next open.
    ioctl(fd_, TIOCNXCL);
    ::close(fd_);
}

bool SerialPort::set_speed(uint32_t baud) {
    for (const auto& s : kSpeeds) {
        if (s.baud != baud) continue;
        termios t{};
        if (tcgetattr(fd_, &t) != 0) return false;
        cfsetspeed(&t, s.constant);
        return tcsetattr(fd_, TCSANOW, &t) == 0;
    }
    return false;
}

bool SerialPort::set_even_parity(bool on) {
    termios t{};
    if (tcgetattr(fd_, &t) != 0) return false;
    t.c_cflag &= tcflag_t(~(PARENB | PARODD));
    t.c_iflag &= tcflag_t(~INPCK);
    if (on) {
        t.c_cflag |= PARENB;
        t.c_iflag |= INPCK;
    }
    return tcsetattr(fd_, TCSANOW, &t) == 0;
}

bool SerialPort::write(std::span<const uint8_t> bytes) {
    size_t done = 0;
    const uint64_t deadline = now_ms() + 2000 + bytes.size();
    while (done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += size_t(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return false;
        if (now_ms() >= deadline) return false;
        pollfd p{fd_, POLLOUT, 0};
        poll(&p, 1, 20);
    }
    return true;
}

SerialPort::Read SerialPort::read(uint8_t* out, size_t n, uint32_t timeout_ms, size_t& got,
                                  const std::function<bool()>& stop) {
    got = 0;
    const uint64_t deadline = now_ms() + timeout_ms;
    while (got < n) {
        ssize_t r = ::read(fd_, out + got, n - got);
        if (r > 0) {
            got += size_t(r);
            continue;
        }
        if (r < 0 && errno != EAGAIN && errno != EINTR && errno != EIO) return Read::error;
        if (stop && stop()) return Read::stopped;
        uint64_t now = now_ms();
        if (now >= deadline) return Read::timeout;
        pollfd p{fd_, POLLIN, 0};
        int wait = int(std::min<uint64_t>(deadline - now, 20));
        // A pseudo-terminal whose other side is closed reports POLLHUP at once: sleep the
        // slice instead of spinning.
        if (poll(&p, 1, wait) > 0 && (p.revents & (POLLHUP | POLLERR)) && !(p.revents & POLLIN))
            usleep(useconds_t(wait) * 1000);
    }
    return Read::ok;
}

bool SerialPort::modem_line(int bit, bool on) {
    int bits = bit;
    if (ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bits) == 0) return true;
    return errno == ENOTTY || errno == EINVAL;
}

bool SerialPort::set_rts(bool on) {
    return modem_line(TIOCM_RTS, on);
}

bool SerialPort::set_dtr(bool on) {
    return modem_line(TIOCM_DTR, on);
}

void SerialPort::purge() {
    tcflush(fd_, TCIOFLUSH);
}

} // namespace q3v::platform
